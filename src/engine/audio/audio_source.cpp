/*
 * Runs a playback clock on real frame time and has an optional device voice follow it. The
 * setters, `Play`, `Stop` and `OnPause` change the state first, then call `SyncVoice` to pass it
 * on. Nothing is read back from the voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/scene/frame_time.h"

namespace cw {

void AudioSource::Play(SoundPtr value) {
  sound = std::move(value);
  if (!sound) return Stop();
  time = 0;
  playing = true;
  // Tried at each `Play`, so a device opened later is picked up by the next sound.
  if (const auto& output = Audio::Current().Output(); output && !voice) voice.emplace(output);
  if (voice) voice->Cue(sound);
  SyncVoice();
}

void AudioSource::Stop() {
  time = 0;
  playing = false;
  SyncVoice();
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  SyncVoice();
}

void AudioSource::SetPitch(float value) {
  pitch = std::max(value, 0.f);
  SyncVoice();
}

void AudioSource::SetLooping(bool value) {
  loop = value;
  SyncVoice();
}

void AudioSource::OnUpdate() {
  if (!playing) return;
  time += Time::RealDelta() * pitch;
  if (time < sound->Length()) return;
  // The voice is left to end by itself: the device runs a little behind, and would lose the tail.
  playing = loop;
  // Keeps the overshoot: 2.1 s into a looping sound of 2 s becomes 0.1.
  time = loop ? std::fmod(time, sound->Length()) : 0;
}

void AudioSource::OnPause(bool value) {
  paused = value;
  SyncVoice();
}

void AudioSource::SyncVoice() {
  if (!voice) return;
  voice->Tune(volume, pitch, loop);
  voice->SetRunning(playing && !paused && pitch > 0);
}

}  // namespace cw
