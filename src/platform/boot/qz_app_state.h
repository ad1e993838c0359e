#pragma once

#include <string>

#include "core/game_event_mgr.h"
#include "core/singleton_mono.h"
#include "engine/base/signal.h"
#include "engine/data/ordered_map.h"

namespace cw {

/// Tells the event bus, and the actions bound here by name, when the game goes to the background
/// and when it comes back. Losing the focus alone is neither.
class QZAppState : public SingletonMono<QZAppState> {
 public:
  /// Makes sure that the notifier exists.
  static void Initialize() { Instance(); }

  /// An action replaces the one of the same name.
  void BindEvent_OnGameInBackgroud(Action action, const std::string& eventName);
  void BindEvent_OnGameIsFocused(Action action, const std::string& eventName);
  void UnBindEvent(const std::string& eventName);

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnGameInBackgroud(int key, EventParams param);
  void OnGameIsFocused(int key, EventParams param);
  void LogState() const;

  OrderedMap<std::string, Action> OnGameInBackgroudEvents;
  OrderedMap<std::string, Action> OnGameIsFocusedEvents;
  bool isPause = false;
  bool isFocus = false;
};

}  // namespace cw
