#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"

namespace cw {

/// A red dot that can wait for a moment and then show itself.
class NoticeRedDot : public Component {
 public:
  bool IsEnable() const;
  void ShowRedDot() { SwitchRedDot(true); }
  void SwitchRedDot(bool isEnabled);
  void SwitchRedDot() { SwitchRedDot(!IsEnable()); }
  void ChangeSprite(std::string_view spriteName);

  /// Shows the dot at that moment, in UTC ticks. Of several, the earliest counts.
  void AddTargetTick(std::int64_t tick);
  /// Stops the countdown, and hides the dot if a moment was still to come.
  void HideRedDot();

  void Bind(Binder& bind) override;

 private:
  Routine TimerRoutine();

  Handle<Object> target;
  RoutineHandle timerRoutine;
  /// 0 for none.
  std::int64_t currentTargetTick = 0;
};

}  // namespace cw
