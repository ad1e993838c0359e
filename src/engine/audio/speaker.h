#pragma once

#include <map>
#include <memory>

#include "engine/audio/sound.h"

namespace cw {

/// The open OpenAL device, with the sounds uploaded to it.
class Speaker {
 public:
  /// One sound at a time on the device, which it keeps open.
  class Voice {
   public:
    explicit Voice(std::shared_ptr<Speaker> speaker);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Silences the voice, and puts it at the start of `sound`.
    void Cue(const SoundPtr& sound);
    void Tune(float gain, float pitch, bool loop);
    void SetRunning(bool running);

   private:
    std::shared_ptr<Speaker> speaker;
    unsigned source = 0;
  };

  /// Null when there is no device.
  static std::shared_ptr<Speaker> Open();

  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  void SetGain(float gain);

 private:
  struct Connection;

  Speaker();

  unsigned BufferOf(const SoundPtr& sound);

  std::unique_ptr<Connection> connection;
  std::map<SoundPtr, unsigned> buffers;
};

}  // namespace cw
