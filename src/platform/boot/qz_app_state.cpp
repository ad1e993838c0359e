/*
 * Turns the engine's pause and focus callbacks into background and foreground events on the bus,
 * then answers those same events by running the actions bound by name. `OnPause` only records its
 * flag; `OnFocus` does the sending. Both events travel through the kernel layer, where `OnCreate`
 * subscribes the two handlers.
 */
#include "platform/boot/qz_app_state.h"

#include <utility>

#include "core/debug.h"

namespace cw {
namespace {

/// An action may bind and unbind others, itself too.
void RunAll(const OrderedMap<std::string, Action>& actions) {
  for (const std::string& name : actions.Keys()) {
    // Each name is looked up again at its turn, so an action that an earlier one unbound is
    // skipped. The local copy keeps the callable alive while it unbinds itself.
    if (const Action action = actions.Get(name)) action();
  }
}

}  // namespace

void QZAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& eventName) {
  OnGameInBackgroudEvents[eventName] = std::move(action);
}

void QZAppState::BindEvent_OnGameIsFocused(Action action, const std::string& eventName) {
  OnGameIsFocusedEvents[eventName] = std::move(action);
}

void QZAppState::UnBindEvent(const std::string& eventName) {
  OnGameInBackgroudEvents.Remove(eventName);
  OnGameIsFocusedEvents.Remove(eventName);
}

void QZAppState::OnCreate() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, {this, &QZAppState::OnGameInBackgroud},
                TEventLayer::KERNEL_EVT);
  bus.Subscribe(TGlobalEvents::APP_ISFOCUS, {this, &QZAppState::OnGameIsFocused},
                TEventLayer::KERNEL_EVT);
}

void QZAppState::OnPause(bool paused) {
  isPause = paused;
  LogState();
}

void QZAppState::OnFocus(bool focused) {
  isFocus = focused;
  LogState();
  // The order of callbacks matters: pause(true), focus(false) sends APP_ISBACKGROUND, and
  // focus(true) sends APP_ISFOCUS only if it comes before pause(false).
  if (!isPause) return;
  GameEventMgr::Instance().Send(
      isFocus ? TGlobalEvents::APP_ISFOCUS : TGlobalEvents::APP_ISBACKGROUND,
      TEventLayer::KERNEL_EVT);
}

void QZAppState::OnGameInBackgroud(int /*key*/, EventParams /*param*/) {
  CW_DEBUG(Log("[QZAppState]应用切入到了后台"));
  RunAll(OnGameInBackgroudEvents);
}

void QZAppState::OnGameIsFocused(int /*key*/, EventParams /*param*/) {
  CW_DEBUG(Log("[QZAppState]应用回到了前台"));
  RunAll(OnGameIsFocusedEvents);
}

void QZAppState::LogState() const {
  CW_DEBUG(LogFormat("[QZAppState] isPause: {0}, isFocus: {1}", isPause, isFocus));
}

}  // namespace cw
