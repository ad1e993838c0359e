#pragma once

#include "engine/scene/component.h"

namespace cw {

/// Keeps what a full-screen window shows off a notch: its object spans the screen's safe area, from
/// side to side, and whatever is laid out against its edges follows. It must hang from the centre
/// of the screen. Its widgets with a `UISafeAreaReach` reach on to the screen's edges.
class UISafeAreaFitter : public Component {
 public:
  /// Spans the safe area as it now is.
  void Fit();

 private:
  void OnCreate() override;
  void OnStart() override;

  /// Where the template put it.
  float restY = 0;
};

}  // namespace cw
