#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "ui/live_instance.h"

namespace cw {

class AudioSource;

/// The music and the sound effects of the whole game, and their stored volumes. Its template lists
/// the sounds; a name that is not listed plays nothing.
class SoundManager : public Component, public LiveInstance<SoundManager> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Manager/SFXManager";
  static constexpr std::string_view kMusicVolumeKey = "volumeBGM";
  static constexpr std::string_view kEffectVolumeKey = "volumeSFX";

  /// Plays an effect once, if there is a manager.
  static void Play(std::string_view name);
  /// The same for the background noise of play: quieter, and on voices of its own, so that it
  /// never cuts off what the player asked for.
  static void PlayAmbient(std::string_view name);
  /// Also the master volume at start, so that 0 mutes the effects too.
  static float StoredMusicVolume();

  /// With every voice busy, it cuts off the effect that is nearest its end.
  void PlaySFX(std::string_view name, bool loop = false, float pitch = 1);
  void StopSFXByName(std::string_view name);

  /// A smooth change fades the old music out; the new one always starts at full volume.
  void ChangeBGM(std::string_view name, bool isSmooth = false);
  void StopBGM();
  void SetPitch(float pitch);

  void ChangeBGMVolume(float volume);
  void ChangeSFXVolume(float volume);
  /// The options' sound switch.
  void OnClickVolume(bool isSoundOn);

  const AudioSource& MusicVoice() const { return *BGMsource; }
  std::span<const Handle<AudioSource>> EffectVoices() const { return SFXsource; }

  /// Gathers the sound files into the lists. The template names the sounds, so at run time there
  /// is nothing to gather: the lists are read with the template.
  void ParseFilese() {}

  /// Reads `music`, `effects`, `press-sound`, `voices` and `changing-speed`.
  void Bind(Binder& bind) override;

 private:
  using Sounds = std::map<std::string, SoundPtr, std::less<>>;

  void OnCreate() override;
  void OnUpdate() override;
  AudioSource& PickVoice() const;

  int audioSourceCount = 3;
  /// A fade lasts 1 / `ChangingSpeed` seconds.
  float ChangingSpeed = 2;
  std::string pressSound;
  Sounds BGMs;
  Sounds SFXs;
  Handle<AudioSource> BGMsource;
  std::vector<Handle<AudioSource>> SFXsource;

  std::vector<Handle<AudioSource>> ambientVoices;
  SoundPtr changeClip;
  bool isChanging = false;
  double startTime = 0;
};

}  // namespace cw
