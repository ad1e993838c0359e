#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace cw {

struct AnimationClip;

/// The clock of a rig or an animator: it runs through clips and raises their events, all of them
/// and in order however long the step, without ever computing a pose.
class ClipPlayer {
 public:
  struct Entry {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    bool loop = false;
    float delay = 0;
  };
  using NameSignal = Signal<std::string_view>;

  /// Starts from the beginning, and drops the queue.
  void Play(Entry entry);
  /// Starts the entry's delay after the clips before it have next completed.
  void Queue(Entry entry);
  /// Stops without a completion, and drops the queue. The last clip and time stay on show.
  void Clear();
  /// Forgets the clip on show, unless it is still current.
  void DropClearedClip();

  /// A listener may play another clip; the rest of the step is then dropped.
  void Advance(float seconds, const NameSignal& eventRaised, const NameSignal& completed);

  bool IsPlaying() const { return state == State::Playing; }
  /// A finished clip stays current until it is cleared. Empty when there is none.
  std::string CurrentName() const { return state == State::Cleared ? "" : current.name; }
  /// Null for the setup pose.
  const AnimationClip* ShownClip() const { return current.clip.get(); }
  float ClipTime() const;

 private:
  enum class State { Cleared, Playing, Finished };

  void Start(Entry entry, float startTime);
  /// Both are false when a listener interrupted the clip.
  bool RaiseDueEvents(const NameSignal& eventRaised);
  bool Notify(const NameSignal& signal, std::string name);
  void StartNextQueued(float startTime);

  Entry current;
  std::vector<Entry> queue;
  State state = State::Cleared;
  float time = 0;
  std::size_t nextEvent = 0;
  unsigned interruptions = 0;
};

}  // namespace cw
