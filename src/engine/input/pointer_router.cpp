/*
 * Each frame is read either as touch or as mouse. A followed finger lives in `gesture`, which
 * `Begin` opens, `Continue` turns into a drag once it has gone far enough, and `End` closes with a
 * release and perhaps a click. With no touch and no open gesture, `UpdateMouse` sends hover and
 * wheel events instead. Receivers are kept as handles and tested before use, since a listener may
 * destroy objects.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/input/drag_target.h"
#include "engine/input/input.h"
#include "engine/scene/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pointer_event.h"

namespace cw {
namespace {

using Type = PointerEvent::Type;

Object* ObjectAt(Vec2 point) {
  const Collider* collider = PickUI(point);
  return collider != nullptr ? &collider->Owner() : nullptr;
}

/// What ends an interaction is heard even by a component that was switched off in its course.
void Send(const Handle<Object>& object, const PointerEvent& event) {
  if (!object) return;
  const bool ends = event.type == Type::Release || event.type == Type::HoverOut;
  const auto components = object->GetAll<Component>();
  // The list is copied, so a listener may add or remove components without upsetting the loop.
  for (const auto& listener :
       std::vector<Handle<Component>>(components.begin(), components.end())) {
    if (listener && (ends || listener->IsLive())) listener->OnPointer(event);
  }
}

/// The nearest drag target on or above `object` that `accepts`.
template <class Predicate>
Component* FindDragTarget(Object* object, Predicate accepts) {
  for (; object != nullptr; object = object->Parent()) {
    for (Component* component : object->GetAll<Component>()) {
      auto* target = dynamic_cast<DragTarget*>(component);
      // `accepts` may act, as `Catch` does, so it is asked last and no further once one has
      // agreed.
      if (target != nullptr && component->IsLive() && accepts(*target)) return component;
    }
  }
  return nullptr;
}

}  // namespace

PointerRouter& PointerRouter::Current() { return PerRun<PointerRouter>(); }

void PointerRouter::Update() {
  const auto touches = Input::Current().Touches();
  overUI = false;
  if (touches.empty() && !gesture) return UpdateMouse();

  const auto followed =
      gesture ? std::ranges::find(touches, gesture->fingerId, &Touch::fingerId) : touches.begin();
  // A followed finger that is missing from the touches counts as canceled, which closes the
  // gesture without a click.
  const Touch touch =
      followed != touches.end() ? *followed : Touch{0, TouchPhase::Canceled, {}, {}};
  Object* hit = ObjectAt(touch.position);
  overUI = hit != nullptr;
  // Forgotten, so that after the touch a mouse that has not moved is still looked up afresh.
  lastMouse.reset();

  if (touch.phase == TouchPhase::Began) {
    Begin(touch, hit);
  } else if (gesture && touch.IsOver()) {
    overUI = overUI || gesture->beganOnUI;
    End(touch, hit);
  } else if (gesture) {
    Continue(touch, hit);
  }
}

void PointerRouter::Begin(const Touch& touch, Object* hit) {
  if (gesture) End({gesture->fingerId, TouchPhase::Canceled, touch.position, {}}, nullptr);
  gesture = Gesture();
  gesture->fingerId = touch.fingerId;
  gesture->start = touch.position;
  gesture->beganOnUI = hit != nullptr;
  // The gesture stays open with nothing pressed, so a finger that slides onto a button later does
  // not press it.
  if (hit == nullptr) return;

  if (FindDragTarget(hit, [](DragTarget& target) { return target.Catch(); }) != nullptr) {
    gesture->mayClick = false;
  }
  gesture->pressed = hit;
  // Taken before Press is sent, as its listeners may start to move the object.
  gesture->pressedBounds = hit->Get<Collider>()->ScreenBounds();
  Send(gesture->pressed, {Type::Press, touch.position, {}});
}

void PointerRouter::Continue(const Touch& touch, const Object* hit) {
  if (gesture->dragged)
    return gesture->dragged->OnPointer({Type::Drag, touch.position, touch.delta});

  const Vec2 way = touch.position - gesture->start;
  // Measured from the press, not from the last frame, so slow movement adds up: 5 pixels and then
  // 8 more the same way make 13, which passes 12.
  if (way.Length() < kDragThreshold) return;
  gesture->dragged = FindDragTarget(gesture->pressed.Get(),
                                    [way](DragTarget& target) { return target.TakesDrag(way); });
  const bool left = gesture->dragged || !IsOnPressed(touch.position, hit);
  // The exchange lets DragOut go out once at most; coming back onto the button does not restore
  // the click.
  if (left && std::exchange(gesture->mayClick, false)) {
    Send(gesture->pressed, {Type::DragOut, touch.position, {}});
  }
  // DragStart carries the whole way since the press, and each later Drag only its frame's delta,
  // so the pixels below the threshold are not lost.
  if (gesture->dragged) gesture->dragged->OnPointer({Type::DragStart, touch.position, way});
}

void PointerRouter::End(const Touch& touch, const Object* hit) {
  // Worked out before the gesture is emptied, because `IsOnPressed` reads it.
  const bool clicks =
      gesture->mayClick && touch.phase == TouchPhase::Ended && IsOnPressed(touch.position, hit);
  const Gesture ended = *std::exchange(gesture, std::nullopt);
  if (ended.dragged) ended.dragged->OnPointer({Type::DragEnd, touch.position, touch.delta});
  Send(ended.pressed, {Type::Release, touch.position, {}});
  if (clicks) Send(ended.pressed, {Type::Click, touch.position, {}});
}

bool PointerRouter::IsOnPressed(Vec2 point, const Object* hit) const {
  if (!gesture->pressed) return false;
  if (gesture->pressed == hit) return true;
  // A button that sinks or flies away from under a still finger has not been left. One that has
  // been covered or switched off meanwhile has.
  const Collider& collider = *gesture->pressed->Get<Collider>();
  // Say a button spanning y 100 to 140 sinks to 70 to 110 under a finger at 130. The old bounds
  // hold the finger, the collider no longer does, and a pick at its new centre, 90, still finds
  // it: not left.
  return gesture->pressedBounds.Contains(point) && !collider.ContainsScreenPoint(point) &&
         PickUI(collider.ScreenBounds().Center()) == &collider;
}

void PointerRouter::UpdateMouse() {
  const Input& input = Input::Current();
  const std::optional<Vec2> mouse = input.MousePosition();
  if (mouse == lastMouse && input.Wheel() == 0) return;
  lastMouse = mouse;

  const Vec2 point = input.PointerPosition();
  const Handle<Object> hit = mouse ? ObjectAt(*mouse) : nullptr;
  if (hit != hovered) {
    // `hovered` is replaced before HoverOut is sent, and the old object hears of it before the new
    // one gets HoverIn.
    Send(std::exchange(hovered, hit), {Type::HoverOut, point, {}});
    Send(hit, {Type::HoverIn, point, {}});
  }
  if (input.Wheel() == 0) return;
  Component* wheeled =
      FindDragTarget(hit.Get(), [](DragTarget& target) { return target.TakesWheel(); });
  if (wheeled != nullptr) wheeled->OnPointer({Type::Wheel, point, {0, input.Wheel()}});
}

}  // namespace cw
