#pragma once

#include "engine/scene/component.h"

namespace cw {

/// Lifts the emitter on its object above the panel around it, once, at start.
class ParticleSortOrderAdjust : public Component {
 public:
  /// Reads `order-delta`.
  void Bind(Binder& bind) override;

  int AdjustOrder = 1;

 private:
  void OnStart() override;
};

/// Destroys its object a while after it was made.
class AutoDeleteParticlesystem : public Component {
 public:
  /// Reads `delete-after`.
  void Bind(Binder& bind) override;

  float delay = 0;

 private:
  void OnCreate() override;
};

/// Plays the emitter on its object each time it is enabled.
class AutoPlayParticlesystem : public Component {
  void OnEnable() override;
};

}  // namespace cw
