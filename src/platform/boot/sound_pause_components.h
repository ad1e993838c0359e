/*
 * Declares a component that reacts to the pause and live events of the bus by changing the pitch
 * of its audio sources.
 */
#pragma once

#include <vector>

#include "core/game_event_mgr.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class AudioSource;

/// Freezes some audio sources while `DruvansSystem` holds the game still.
class SoundPauseComponents : public Component, public IGameEventReceiver {
 public:
  void RegisterEvents() override;
  void UnRegisterEvents() override;

  void PauseSound() { SetPitch(0); }
  // Sets 1 whatever the pitch was before the pause; no earlier value is kept.
  void RevertSound() { SetPitch(1); }

  void Bind(Binder& bind) override;

  std::vector<Handle<AudioSource>> CAudiosources;

 private:
  // Listening begins with creation, before any pause can be missed.
  void OnCreate() override { RegisterEvents(); }
  void SEND_GAME_PAUSE(int key, EventParams param);
  void SEND_GAME_LIVE(int key, EventParams param);
  void SetPitch(float pitch);
};

}  // namespace cw
