/*
 * Picks a random name from a list and hands it to the sound manager, as music or as an effect. The
 * on-press flag chooses the trigger: when set, a press plays the sound and enabling does not; when
 * clear, it is the other way round.
 */
#include "ui/sound/ulq_play_sound.h"

#include "engine/host/host.h"
#include "engine/scene/pointer_event.h"
#include "engine/scene/scene.h"
#include "ui/sound/sound_manager.h"

namespace cw {

CW_COMPONENT(UlqPlaySound);
CW_ATTACHMENT(sound, "UlqPlaySound");

void UlqPlaySound::PlaySelectSound() {
  SoundManager* manager = SoundManager::Find();
  if (manager == nullptr || SoundPaths.empty()) return;
  const int count = static_cast<int>(SoundPaths.size());
  const std::string& name = SoundPaths[Host::Current().random.Range(0, count)];
  if (isBGM) {
    // Loop and pitch apply to effects only; music takes neither.
    manager->ChangeBGM(name, /*isSmooth=*/true);
  } else {
    manager->PlaySFX(name, isLoop, pitch);
  }
}

void UlqPlaySound::Bind(Binder& bind) {
  bind.Value("names", SoundPaths);
  bind.Value("music", isBGM);
  bind.Value("loop", isLoop);
  bind.Value("pitch", pitch);
  bind.Value("on-press", isClikedPlaySound);
  // A click bound to this name plays whatever the on-press flag says.
  bind.Click("PlaySelectSound", &UlqPlaySound::PlaySelectSound);
}

void UlqPlaySound::OnPointer(const PointerEvent& event) {
  if (IsEnabled() && isClikedPlaySound && event.type == PointerEvent::Type::Press)
    PlaySelectSound();
}

void UlqPlaySound::OnEnable() {
  if (!isClikedPlaySound) PlaySelectSound();
}

}  // namespace cw
