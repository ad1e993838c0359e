#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// A WAV file of 16-bit samples, mono or stereo.
class Sound {
 public:
  /// By bare name or resource path. A missing or malformed file is reported once and gives null.
  static SoundPtr Load(std::string_view nameOrPath);

  Sound(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

  /// The bare name.
  const std::string& Name() const { return name; }
  /// In seconds.
  float Length() const;
  int Channels() const { return channels; }
  int SampleRate() const { return sampleRate; }
  /// The channels interleaved.
  std::span<const std::int16_t> Samples() const { return samples; }

 private:
  std::string name;
  int channels;
  int sampleRate;
  std::vector<std::int16_t> samples;
};

}  // namespace cw
