/*
 * Reported touches and keys wait in queues until `BeginFrame` moves them into the state that the
 * getters show; `Hover` alone takes effect at once. `Apply` folds the touch events in one by one.
 * The first that must wait holds back all behind it, other fingers' too, so their order is kept.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"

namespace cw {

Input& Input::Current() { return PerRun<Input>(); }

void Input::Press(Vec2 position, int fingerId) {
  pendingTouches.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(Vec2 position, int fingerId) {
  pendingTouches.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Release(Vec2 position, int fingerId) {
  pendingTouches.push_back({fingerId, TouchPhase::Ended, position});
}

void Input::CancelTouches() {
  // A press still queued vanishes unseen; a touch already shown gets its Canceled in the next
  // frame.
  pendingTouches.clear();
  for (const Touch& touch : touches) {
    if (touch.IsOver()) continue;
    pendingTouches.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
  }
}

void Input::Hover(std::optional<Vec2> position) {
  mouse = position;
  pointer = position.value_or(pointer);
}

void Input::BeginFrame() {
  keys = std::exchange(pendingKeys, {});
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  while (!pendingTouches.empty() && Apply(pendingTouches.front())) pendingTouches.pop_front();
  if (!touches.empty()) pointer = touches.front().position;
}

// A press, a move and a release that arrive together take three frames: Began, Moved, Ended.
// Without a touch of that finger, anything but Began is used up without effect.
bool Input::Apply(const Touch& event) {
  const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    if (event.phase == TouchPhase::Began) touches.push_back(event);
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  // A quick flick shows its movement before its end, so that it cannot pass for a tap.
  if (event.IsOver() && touch->phase == TouchPhase::Moved) return false;

  touch->delta += event.position - touch->position;
  touch->position = event.position;
  if (event.IsOver()) {
    touch->phase = event.phase;
  } else if (touch->delta != Vec2{}) {
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace cw
