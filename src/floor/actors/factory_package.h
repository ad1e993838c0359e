#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Tween;

/// The parcel of gold that waits for a `FactoryNewTruck`.
class FactoryPackage : public Component {
 public:
  void SetEnableEffect(bool value);

  void Bind(Binder& bind) override;

 private:
  Handle<Tween> PackageScaleTween;
};

}  // namespace cw
