#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Particles;

/// On the outer emitter of a pooled effect: tells when its last particle has died.
class ParticleSystemCallback : public Component {
 public:
  void Init();
  /// From the beginning, without what was left of the last time.
  void Play();
  /// Living particles finish their lives.
  void Stop();

  Signal<> onEventResetObjects;

 private:
  void OnStopped() { onEventResetObjects.Emit(); }

  Handle<Particles> main;
};

}  // namespace cw
