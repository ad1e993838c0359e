#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace cw {

class Drawable;

/// Sends a set of widgets behind their neighbours and back, as for a tab that is not chosen.
class UIWidgetDepthAdjuster : public Component {
 public:
  /// Both count from the captured depths, so that repeating either changes nothing.
  void AdjustDepth() { OffsetDepths(depthAdjustValue); }
  void RestoreDepth() { OffsetDepths(0); }
  void SetColor(Color color);
  /// Captures the widgets' depths, the first time only.
  void SetOriginalDepth();

  /// Reads `depth-delta`, and takes every reference `widgets`.
  void Bind(Binder& bind) override;

  std::vector<Handle<Drawable>> widgets;
  int depthAdjustValue = -5;

 private:
  void OnCreate() override { SetOriginalDepth(); }
  void OffsetDepths(int offset);

  std::vector<int> originalDepths;
};

}  // namespace cw
