/*
 * Relays the stopped signal of the emitter on its object to onEventResetObjects; until Init has
 * found that emitter, Play and Stop do nothing.
 */
#include "ui/effects/particle_system_callback.h"

#include "engine/anim/particles.h"
#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(ParticleSystemCallback);

void ParticleSystemCallback::Init() {
  main = Owner().Get<Particles>();
  if (main) main->stopped.Connect(this, &ParticleSystemCallback::OnStopped);
}

void ParticleSystemCallback::Play() {
  if (!main) return;
  main->Clear();
  main->Play();
}

void ParticleSystemCallback::Stop() {
  if (main) main->Stop();
}

}  // namespace cw
