#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/input/drag_target.h"
#include "engine/scene/component.h"

namespace cw {

/// A clipped window onto content that is dragged, wheeled or sprung along one axis.
///
/// `Position` is how far the content has moved from where it was authored: y grows as the player
/// reads down a list, and x falls as they page to the right.
class ScrollView : public Component, public DragTarget {
 public:
  static constexpr float kDefaultStrength = 10;

  /// The parent of what scrolls. At position (0, 0) its origin is the middle of the window.
  Object& Content() const;
  /// The room that the content takes, in its own pixels.
  Rect Bounds() const;
  /// The positions that the view can rest at. They always include (0, 0).
  Rect Limits() const;

  Vec2 Position() const { return position; }
  /// Jumps, within the limits, and ends any motion.
  void SetPosition(Vec2 value);
  /// Jumps to a share of the way: (0, 0) is the left and the top, (1, 1) the right and the bottom.
  void SetDragAmount(Vec2 amount);
  void ResetPosition() { SetDragAmount({0, 0}); }

  /// Eases to `target`, or as near as the limits allow. `onSettled` runs on a later frame, and not
  /// at all if the player or another call takes over first.
  void SpringTo(Vec2 target, float strength = kDefaultStrength, Action onSettled = {});
  /// The position that shows an object of the content in the middle of the window.
  Vec2 PositionOf(const Object& item) const;
  /// Whether any of the item's rectangle is in the window.
  bool Shows(const Object& item) const;

  /// With a `page` size in the template, every drag ends on a whole page.
  int Page() const;
  void SpringToPage(int page);

  /// Whether a drag or a fling meets the limits and springs back inside them, as by default. A
  /// content that knows better where it ends may lift them; moves that the code asks for keep them.
  bool RestrictsWithinBounds() const { return restrictWithinBounds; }
  void SetRestrictWithinBounds(bool restrict) { restrictWithinBounds = restrict; }

  bool IsHorizontal() const { return horizontal; }
  bool IsDragging() const { return dragging; }
  bool IsMoving() const { return dragging || spring || speed != 0; }

  void Bind(Binder& bind) override;
  void OnPointer(const PointerEvent& event) override;
  bool TakesDrag(Vec2 direction) const override;
  bool TakesWheel() const override;
  bool Catch() override;

  /// Whenever the position changes.
  Signal<> onMoved;

 private:
  struct Spring {
    float target = 0;
    float strength = 0;
    Action onSettled;
  };

  void OnCreate() override { MoveTo(0); }
  void OnDisable() override;
  void OnLateUpdate() override;

  float Along(Vec2 vector) const { return horizontal ? vector.x : vector.y; }
  Vec2 OnAxis(float offset) const { return horizontal ? Vec2{offset, 0} : Vec2{0, offset}; }
  float Clamped(float offset) const;
  bool CanScroll() const;
  /// The change of position from one page to the next.
  float PageStep() const { return horizontal ? -pageSize : pageSize; }

  void MoveTo(float offset);
  void BeginDrag();
  void Drag(float pixels);
  void EndDrag();
  void TurnWheel(float notches);
  void AdvanceSpring();
  void Glide();

  Handle<Object> content;
  bool horizontal = false;
  float padding = 0;
  float pageSize = 0;

  Vec2 position;
  /// In pixels a second.
  float speed = 0;
  float draggedThisFrame = 0;
  bool dragging = false;
  bool restrictWithinBounds = true;
  int pageAtDragStart = 0;
  std::optional<Spring> spring;
};

}  // namespace cw
