#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

/// Keeps a background as large as its content, plus padding. It resizes about its own pivot.
class ContentFitter : public Component {
 public:
  /// Fits now rather than at the end of the frame.
  void Fit();

  void Bind(Binder& bind) override;

 private:
  enum class Axis { Both, Width, Height };

  void OnLateUpdate() override { Fit(); }

  Handle<Object> content;
  Vec2 padding;
  Vec2 minSize;
  Axis axis = Axis::Both;
};

}  // namespace cw
