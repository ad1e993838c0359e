/*
 * Loads WAV files into memory as 16-bit samples and shares each one through a cache for the run.
 * `Load` finds the file, and `Decode` reads it only when the cache has no entry yet.
 */
#include "engine/audio/sound.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/data/assets.h"

namespace cw {
namespace {

struct SoundCache {
  std::map<std::string, SoundPtr> byFile;
};

SoundPtr Decode(const std::string& file) {
  const std::string bytes = Assets::Current().Read(file).value_or("");
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 size = 0;
  SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1,
                 &format, &buffer, &size);
  // Frees SDL's buffer on every way out; it is null when the loading failed.
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, SDL_FreeWAV);
  if (!owned || size == 0 || format.format != AUDIO_S16SYS || format.channels > 2) {
    Assets::Current().ReportMalformed(file, "not a 16-bit mono or stereo WAV file");
    return nullptr;
  }
  // `size` is in bytes: 8 bytes make 4 samples, which is 2 per channel in stereo.
  std::vector<std::int16_t> samples(size / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer, samples.size() * sizeof(std::int16_t));
  return std::make_shared<const Sound>(std::string(Assets::BareName(file)), format.channels,
                                       format.freq, std::move(samples));
}

}  // namespace

SoundPtr Sound::Load(std::string_view nameOrPath) {
  const auto file = Assets::Current().FindByName(nameOrPath, ".wav");
  if (!file) {
    Assets::Current().ReportMissing("sound", nameOrPath);
    return nullptr;
  }
  const auto [entry, isNew] = PerRun<SoundCache>().byFile.try_emplace(*file);
  // A failed decode stays in the cache as null, so the file is not read or reported again.
  if (isNew) entry->second = Decode(*file);
  return entry->second;
}

Sound::Sound(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name(std::move(name)),
      channels(channels),
      sampleRate(sampleRate),
      samples(std::move(samples)) {}

// `samples` counts all channels together: 88200 samples in stereo at 44100 Hz last 1 second.
float Sound::Length() const { return static_cast<float>(samples.size()) / (channels * sampleRate); }

}  // namespace cw
