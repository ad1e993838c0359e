/*
 * Plays sounds through OpenAL. `Open` makes one context current, and the gain, buffer and source
 * calls then act on that context. Each voice shares ownership of the speaker, so the device stays
 * open for as long as any voice exists. A sound is uploaded when first cued, and later cues reuse
 * its buffer.
 */
#include "engine/audio/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <utility>

namespace cw {

struct Speaker::Connection {
  // OpenAL cannot destroy a current context, nor close a device that still has one, so this order
  // is fixed.
  ~Connection() {
    if (context != nullptr) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }

  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
};

std::shared_ptr<Speaker> Speaker::Open() {
  std::shared_ptr<Speaker> speaker(new Speaker());
  ALCcontext* context = speaker->connection->context;
  return context != nullptr && alcMakeContextCurrent(context) ? speaker : nullptr;
}

Speaker::Speaker() : connection(std::make_unique<Connection>()) {}

Speaker::~Speaker() {
  // Members are destroyed after this body, so the context still exists here.
  for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void Speaker::SetGain(float gain) { alListenerf(AL_GAIN, gain); }

unsigned Speaker::BufferOf(const SoundPtr& sound) {
  // The key shares ownership of the sound, so its address cannot pass to another sound while the
  // buffer is cached.
  const auto [entry, isNew] = buffers.try_emplace(sound);
  if (isNew) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, sound->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 sound->Samples().data(), static_cast<ALsizei>(sound->Samples().size_bytes()),
                 sound->SampleRate());
  }
  return entry->second;
}

Speaker::Voice::Voice(std::shared_ptr<Speaker> speaker) : speaker(std::move(speaker)) {
  alGenSources(1, &source);
}

Speaker::Voice::~Voice() { alDeleteSources(1, &source); }

void Speaker::Voice::Cue(const SoundPtr& sound) {
  // A playing or paused source refuses a new buffer; rewinding returns it to the initial state.
  alSourceRewind(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(speaker->BufferOf(sound)));
}

void Speaker::Voice::Tune(float gain, float pitch, bool loop) {
  alSourcef(source, AL_GAIN, gain);
  // OpenAL accepts only positive pitches; for others the source keeps its last one.
  if (pitch > 0) alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Speaker::Voice::SetRunning(bool running) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (!running) {
    alSourcePause(source);
  } else if (state == AL_INITIAL || state == AL_PAUSED) {
    // A sound that has reached its end is in the stopped state and is not restarted, so repeated
    // calls do not replay it.
    alSourcePlay(source);
  }
}

}  // namespace cw
