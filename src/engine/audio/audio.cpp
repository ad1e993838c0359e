/*
 * Holds the run's one speaker and its master volume, which is stored even without a device and
 * handed over when one opens.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/speaker.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace cw {

Audio& Audio::Current() { return PerRun<Audio>(); }

bool Audio::OpenDevice() {
  // A repeated call keeps the open speaker.
  if (!speaker) speaker = Speaker::Open();
  if (!speaker) {
    LogWarning("no sound device: playing in silence");
    return false;
  }
  speaker->SetGain(masterVolume);
  return true;
}

void Audio::SetMasterVolume(float volume) {
  masterVolume = std::clamp(volume, 0.f, 1.f);
  if (speaker) speaker->SetGain(masterVolume);
}

}  // namespace cw
