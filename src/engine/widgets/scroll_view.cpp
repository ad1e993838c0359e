/*
 * Slides a content object behind a window along one axis. `position` is its offset from the
 * window's centre, and `MoveTo` is where it is written and `onMoved` emitted. Pointer events drag
 * it or set a spring; `OnLateUpdate` then does one thing a frame, in this order: measure the
 * finger's speed, advance the spring, glide, or start a return to the limits.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/pointer_event.h"
#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"

namespace cw {

CW_COMPONENT(ScrollView);
CW_ELEMENT(scroll, "Clip Collider ScrollView");

namespace {

constexpr float kOverscrollResistance = 0.35f;
constexpr float kPixelsPerNotch = 120;
constexpr float kReturnStrength = 14;
constexpr float kSettleDistance = 0.5f;
/// How much of the finger's latest speed goes into the speed that a release hands over.
constexpr float kSpeedSmoothing = 0.6f;
// Rates of decay, and speeds in pixels, a second.
constexpr float kFriction = 3.5f;
constexpr float kOverscrollFriction = 35;
constexpr float kStopSpeed = 30;
constexpr float kFlickSpeed = 300;
constexpr float kMaxSpeed = 5000;

float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

}  // namespace

Object& ScrollView::Content() const { return *content; }

Rect ScrollView::Bounds() const { return BoundsOfChildren(*content).value_or(Rect()); }

Rect ScrollView::Limits() const {
  const Rect window = Rect::Around({}, Owner().Size());
  const Rect bounds = Bounds();
  // The window is part of the reach, so offset 0 is always within the limits. A window from -100
  // to 100 over content from -500 to 100, without padding, allows offsets from 0 to 400.
  const Rect reach = window.Union({bounds.min - OnAxis(padding), bounds.max + OnAxis(padding)});
  return {OnAxis(Along(window.max - reach.max)), OnAxis(Along(window.min - reach.min))};
}

float ScrollView::Clamped(float offset) const {
  const Rect limits = Limits();
  return std::clamp(offset, Along(limits.min), Along(limits.max));
}

void ScrollView::SetPosition(Vec2 value) {
  spring.reset();
  speed = 0;
  MoveTo(Clamped(Along(value)));
}

void ScrollView::SetDragAmount(Vec2 amount) {
  const Rect limits = Limits();
  // Amount 0 shows the left or top end, 1 the right or bottom. The x share is turned round because
  // content moved right shows its left end.
  SetPosition(limits.min + limits.Size() * Vec2{1 - amount.x, amount.y});
}

void ScrollView::SpringTo(Vec2 target, float strength, Action onSettled) {
  if (dragging) return;
  speed = 0;
  // The target is clamped in `AdvanceSpring`, frame by frame, so it follows content that changes
  // size on the way.
  spring = Spring{Along(target), strength, std::move(onSettled)};
}

Vec2 ScrollView::PositionOf(const Object& item) const {
  Vec2 center = item.LocalRect().Center();
  for (const Object* at = &item; at != nullptr && content != at; at = at->Parent()) {
    center = center * at->LocalScale() + at->LocalPosition();
  }
  // An item centred at -300 needs an offset of 300 to reach the middle of the window.
  return OnAxis(-Along(center));
}

bool ScrollView::Shows(const Object& item) const {
  return std::abs(Along(PositionOf(item) - position)) < Along(Owner().Size() + item.Size()) / 2;
}

int ScrollView::Page() const {
  return pageSize > 0 ? static_cast<int>(std::lround(Along(position) / PageStep())) : 0;
}

void ScrollView::SpringToPage(int page) { SpringTo(OnAxis(page * PageStep())); }

void ScrollView::Bind(Binder& bind) {
  bind.Ref("scrolled", content);
  bind.Enum("axis", horizontal, {{"vertical", false}, {"horizontal", true}});
  bind.Value("padding", padding);
  bind.Value("page", pageSize);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  return horizontal == (std::abs(direction.x) > std::abs(direction.y)) && CanScroll();
}

bool ScrollView::TakesWheel() const { return pageSize == 0 && CanScroll(); }

bool ScrollView::CanScroll() const { return Along(Limits().Size()) > kSettleDistance; }

bool ScrollView::Catch() { return std::abs(std::exchange(speed, 0)) > kFlickSpeed; }

void ScrollView::OnPointer(const PointerEvent& event) {
  using Type = PointerEvent::Type;
  const float pixels = Along(Owner().PixelsToScreen().Inverse().ApplyToVector(event.delta));
  switch (event.type) {
    case Type::DragStart:
      BeginDrag();
      return Drag(pixels);
    case Type::Drag:
      return Drag(pixels);
    case Type::DragEnd:
      Drag(pixels);
      return EndDrag();
    case Type::Wheel:
      return TurnWheel(event.delta.y);
    default:
      return;
  }
}

void ScrollView::BeginDrag() {
  dragging = true;
  spring.reset();
  speed = 0;
  pageAtDragStart = Page();
}

void ScrollView::Drag(float pixels) {
  if (!dragging) return;
  draggedThisFrame += pixels;
  const float from = Along(position);
  const float to = from + pixels;
  // Only the part of the move that leads further beyond the limits meets resistance.
  if (!restrictWithinBounds) return MoveTo(to);
  // With a limit of 400, a drag from 390 to 420 is free up to 400 and ends at 407. One back from
  // 410 to 405 is free throughout, as `free` is then 405 itself.
  const float free = std::clamp(Clamped(to), std::min(from, to), std::max(from, to));
  MoveTo(Lerp(free, to, kOverscrollResistance));
}

void ScrollView::EndDrag() {
  if (!std::exchange(dragging, false)) return;
  draggedThisFrame = 0;
  if (pageSize > 0) {
    // A drag that has already crossed to another page gets no further page for its speed.
    const bool flicked = Page() == pageAtDragStart && std::abs(speed) > kFlickSpeed;
    SpringToPage(Page() + (flicked ? (speed * PageStep() > 0 ? 1 : -1) : 0));
  } else if (speed == 0) {
    SpringTo(position, kReturnStrength);
  }
}

void ScrollView::TurnWheel(float notches) {
  // Starts from the target of a running spring, so that quick notches add up; clamped, so that
  // those past the end do not.
  const float from = Clamped(spring ? spring->target : Along(position));
  const float way = notches * (horizontal ? kPixelsPerNotch : -kPixelsPerNotch);
  SpringTo(OnAxis(from + way), kReturnStrength);
}

void ScrollView::MoveTo(float offset) {
  if (!content) return;
  const Vec2 before = std::exchange(position, OnAxis(offset));
  content->SetLocalPosition(Owner().LocalRect().Center() + position);
  if (position != before) onMoved.Emit();
}

void ScrollView::OnDisable() {
  dragging = false;
  speed = 0;
}

void ScrollView::OnLateUpdate() {
  if (Time::RealDelta() <= 0) return;
  if (dragging) {
    // From rest, 10 pixels in 0.02 s give a latest speed of 500 and a smoothed one of 300. A
    // finger held still loses 60% of its speed a frame.
    const float latest = std::exchange(draggedThisFrame, 0) / Time::RealDelta();
    speed = std::clamp(Lerp(speed, latest, kSpeedSmoothing), -kMaxSpeed, kMaxSpeed);
  } else if (spring) {
    AdvanceSpring();
  } else if (speed != 0) {
    Glide();
  } else if (restrictWithinBounds && position != Vec2() &&
             Clamped(Along(position)) != Along(position)) {
    // Offset 0 lies within any limits, so the condition tests for it first and spares the
    // measuring.
    SpringTo(position, kReturnStrength);
  }
}

void ScrollView::AdvanceSpring() {
  // Measuring may lay out a grid, whose listeners may steer or stop this very spring.
  const Rect limits = Limits();
  if (!spring) return;
  const float target = std::clamp(spring->target, Along(limits.min), Along(limits.max));
  // The share of the distance that remains depends on time, not on the number of frames: strength
  // 14 leaves about half after 0.05 s.
  const float next = Lerp(target, Along(position), Decay(spring->strength));
  if (std::abs(target - next) > kSettleDistance) return MoveTo(next);

  // The spring is taken out before the move and the callback, so that a listener to either may
  // start another.
  const Action onSettled = std::exchange(spring, std::nullopt)->onSettled;
  MoveTo(target);
  if (onSettled) onSettled();
}

void ScrollView::Glide() {
  const float next = Along(position) + speed * Time::RealDelta();
  const float inside = restrictWithinBounds ? Clamped(next) : next;
  speed *= Decay(inside == next ? kFriction : kOverscrollFriction);
  // Only a share of the excess stays: with a limit of 400, 440 becomes 414.
  MoveTo(Lerp(inside, next, kOverscrollResistance));
  // A listener to the move may have started a spring of its own, which must not be replaced.
  if (!spring && std::abs(speed) < kStopSpeed) SpringTo(position, kReturnStrength);
}

}  // namespace cw
