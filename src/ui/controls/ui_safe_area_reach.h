#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

/// Lets a widget of a window that keeps to the safe area reach on over a notch, or a rounded
/// bottom, to the screen's edge: a header whose colour fills the notch, a dim that darkens it. Its
/// other edges stay where the template put them. The window's `UISafeAreaFitter` applies it.
class UISafeAreaReach : public Component {
 public:
  /// Grows the widget by the insets that the safe area leaves now, on the edges it reaches to.
  void Apply(float topInset, float bottomInset);

  /// Reads `reach`: "top", "bottom" or both.
  void Bind(Binder& bind) override;

 private:
  bool top = false;
  bool bottom = false;
  /// What the last `Apply` added, to be taken back before the next.
  float grownBy = 0;
  float movedBy = 0;
  /// The size it was given, so that a size measured anew since is told apart from its own.
  Vec2 grownTo;
};

}  // namespace cw
