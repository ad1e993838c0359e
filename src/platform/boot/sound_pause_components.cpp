/*
 * Silences the bound audio sources by pitch when the bus reports a paused game, and sets them
 * going again when it reports a live one. `Bind` fills the list of sources, the two handlers
 * listen on the audio layer, and both end in `SetPitch`.
 */
#include "platform/boot/sound_pause_components.h"

#include "core/debug.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(SoundPauseComponents);

void SoundPauseComponents::Bind(Binder& bind) { bind.Refs("CAudiosources", CAudiosources); }

void SoundPauseComponents::RegisterEvents() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE},
                TEventLayer::AUDIO_EVT);
  bus.Subscribe(TGlobalEvents::LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE},
                TEventLayer::AUDIO_EVT);
}

void SoundPauseComponents::UnRegisterEvents() {
  GameEventMgr& bus = GameEventMgr::Instance();
  // Receiver, method and layer repeat those of `RegisterEvents`; a change to one list has to be
  // made in the other.
  bus.Unsubscribe(TGlobalEvents::PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE},
                  TEventLayer::AUDIO_EVT);
  bus.Unsubscribe(TGlobalEvents::LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE},
                  TEventLayer::AUDIO_EVT);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int /*key*/, EventParams /*param*/) {
  CW_DEBUG(LogWarning("SoundPauseEvents::SEND_GAME_PAUSE"));
  PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int /*key*/, EventParams /*param*/) {
  CW_DEBUG(LogWarning("SoundPauseEvents::SEND_GAME_LIVE"));
  RevertSound();
}

void SoundPauseComponents::SetPitch(float pitch) {
  for (const Handle<AudioSource>& source : CAudiosources) {
    // An empty handle is passed over, so the remaining sources still get the new pitch.
    if (source) source->SetPitch(pitch);
  }
}

}  // namespace cw
