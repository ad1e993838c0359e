#pragma once

#include <optional>

#include "engine/audio/sound.h"
#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace cw {

/// Plays one sound at a time.
///
/// Its playing state and time follow the frame clock and never the device, so that a run is the
/// same with any sound card or none. It falls silent while the game is paused.
class AudioSource : public Component {
 public:
  /// From the start, cutting off what was playing. Null only stops.
  void Play(SoundPtr value);
  void Stop();

  /// The sound that was played last.
  const SoundPtr& CurrentSound() const { return sound; }
  bool IsPlaying() const { return playing; }
  /// Seconds into the sound.
  float PlaybackTime() const { return time; }

  float Volume() const { return volume; }
  void SetVolume(float value);
  /// The speed of playback; 0 freezes the sound.
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool IsLooping() const { return loop; }
  void SetLooping(bool value);

 private:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }
  void OnPause(bool value) override;
  void SyncVoice();

  SoundPtr sound;
  std::optional<Speaker::Voice> voice;
  float time = 0;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playing = false;
  bool paused = false;
};

}  // namespace cw
