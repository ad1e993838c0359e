/*
 * Plays music on one looping voice, effects on a small pool, and ambient noise on two further
 * voices. Binding fills the sound lists and settings, and creation then builds the voices from
 * them and hooks the press sound to every button. Effects take an idle voice or cut one off, while
 * ambient sounds are dropped when their voices are busy. Volumes live in the preferences, and the
 * music fade reads its level from there on each frame.
 */
#include "ui/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"

namespace cw {
namespace {

constexpr int kAmbientVoices = 2;
/// As a share of the effects' volume.
constexpr float kAmbientVolume = 0.4f;

// The key is the loaded sound's own name, not the string in the attribute, so callers must ask by
// that name. Sounds that fail to load are left out.
template <class Sounds>
void BindSounds(Binder& bind, std::string_view attribute, Sounds& sounds) {
  std::vector<std::string> names;
  bind.Value(attribute, names);
  for (const std::string& name : names) {
    if (SoundPtr sound = Sound::Load(name)) sounds.emplace(sound->Name(), sound);
  }
}

}  // namespace

CW_COMPONENT(SoundManager);

void SoundManager::Play(std::string_view name) {
  if (SoundManager* manager = Find()) manager->PlaySFX(name);
}

// The volume is taken from the first effect voice at each play, so a new effects volume reaches
// the next ambient sound: at 0.5 it plays at 0.2.
void SoundManager::PlayAmbient(std::string_view name) {
  const SoundManager* manager = Find();
  if (manager == nullptr) return;
  const auto sound = manager->SFXs.find(name);
  const auto idle = std::ranges::find_if(manager->ambientVoices,
                                         [](const auto& voice) { return !voice->IsPlaying(); });
  if (sound == manager->SFXs.end() || idle == manager->ambientVoices.end()) return;
  (*idle)->SetVolume(manager->SFXsource.front()->Volume() * kAmbientVolume);
  (*idle)->Play(sound->second);
}

float SoundManager::StoredMusicVolume() {
  return Host::Current().preferences.GetFloat(kMusicVolumeKey, 1);
}

void SoundManager::PlaySFX(std::string_view name, bool loop, float pitch) {
  const auto found = SFXs.find(name);
  if (found == SFXs.end()) return;
  AudioSource& voice = PickVoice();
  // Voices are reused, so loop and pitch are set on every play; otherwise the last effect's
  // settings would linger.
  voice.SetLooping(loop);
  voice.SetPitch(pitch);
  voice.Play(found->second);
}

void SoundManager::StopSFXByName(std::string_view name) {
  for (const auto& voice : SFXsource) {
    if (voice->CurrentSound() && voice->CurrentSound()->Name() == name) voice->Stop();
  }
}

void SoundManager::ChangeBGM(std::string_view name, bool isSmooth) {
  const auto found = BGMs.find(name);
  if (found == BGMs.end()) return;
  changeClip = found->second;
  if (!isSmooth) return BGMsource->Play(changeClip);
  // Only the clip and the start time are noted here; `OnUpdate` fades the old music and then
  // starts the new.
  startTime = Time::Now();
  isChanging = true;
}

void SoundManager::StopBGM() { BGMsource->Stop(); }

void SoundManager::SetPitch(float pitch) { BGMsource->SetPitch(pitch); }

void SoundManager::ChangeBGMVolume(float volume) {
  Host::Current().preferences.SetFloat(kMusicVolumeKey, volume);
  BGMsource->SetVolume(volume);
}

void SoundManager::ChangeSFXVolume(float volume) {
  Host::Current().preferences.SetFloat(kEffectVolumeKey, volume);
  for (const auto& voice : SFXsource) voice->SetVolume(volume);
}

// Both stored volumes become exactly 0 or 1, so a level in between is not kept.
void SoundManager::OnClickVolume(bool isSoundOn) {
  const float volume = isSoundOn ? 1 : 0;
  ChangeBGMVolume(volume);
  ChangeSFXVolume(volume);
  Audio::Current().SetMasterVolume(volume);
}

void SoundManager::Bind(Binder& bind) {
  BindSounds(bind, "music", BGMs);
  BindSounds(bind, "effects", SFXs);
  bind.Value("press-sound", pressSound);
  bind.Value("voices", audioSourceCount);
  bind.Value("changing-speed", ChangingSpeed);
}

void SoundManager::OnCreate() {
  BecomeInstance();
  BGMsource = &Owner().Add<AudioSource>();
  BGMsource->SetLooping(true);
  BGMsource->SetVolume(StoredMusicVolume());
  const float effectVolume = Host::Current().preferences.GetFloat(kEffectVolumeKey, 1);
  // At least one voice is made whatever the template says, because `PickVoice` and `PlayAmbient`
  // use the first one unchecked.
  for (int i = 0; i < std::max(audioSourceCount, 1); ++i) {
    SFXsource.emplace_back(&Owner().Add<AudioSource>())->SetVolume(effectVolume);
  }
  // No volume is set here, since `PlayAmbient` sets it before each play.
  for (int i = 0; i < kAmbientVoices; ++i) ambientVoices.emplace_back(&Owner().Add<AudioSource>());
  Button::AnyPressed().Connect(this, [this] { PlaySFX(pressSound); });
}

void SoundManager::OnUpdate() {
  if (!isChanging) return;
  // With a speed of 2, `faded` is 0.5 after 0.25 s, which is half volume. Once it passes 1, after
  // 0.5 s, the volume is restored and the new clip starts.
  const float faded = static_cast<float>(Time::Now() - startTime) * ChangingSpeed;
  isChanging = faded <= 1;
  BGMsource->SetVolume(StoredMusicVolume() * (isChanging ? 1 - faded : 1));
  if (!isChanging) BGMsource->Play(changeClip);
}

// The first idle voice wins. Otherwise progress is compared as a share of the length, not as time
// left: 9 s into a 10 s sound beats 0.5 s into a 1 s sound. Looping voices are passed over, but if
// all of them loop, the first voice is taken.
AudioSource& SoundManager::PickVoice() const {
  AudioSource* furthest = SFXsource.front().Get();
  float bestProgress = 0;
  for (const auto& voice : SFXsource) {
    if (!voice->IsPlaying()) return *voice;
    const float progress = voice->PlaybackTime() / voice->CurrentSound()->Length();
    if (voice->IsLooping() || progress <= bestProgress) continue;
    furthest = voice.Get();
    bestProgress = progress;
  }
  return *furthest;
}

}  // namespace cw
