#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "ui/second_ticker.h"

namespace cw {

class Label;
class Sprite;

/// Leads from the main game into the running or announced event, and from an event back home.
class EventEnterButtonUI : public Component {
 public:
  void DrawEventButton();
  void OnClick_EventEnter();

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  /// An empty caption is hidden.
  void Draw(std::string_view icon, std::string_view caption);

  Handle<Object> spLocked;
  Handle<Sprite> spIcon;
  Handle<Label> lbTime;
  Handle<Object> lbEvent;

  SecondTicker ticker;
  bool isStartTimer = false;
};

}  // namespace cw
