#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/geometry.h"

namespace cw {

/// One property of one target over time.
struct Track {
  enum class Kind { Move, Rotate, Scale, Fade, Swap };

  struct Key {
    float time = 0;
    /// A single number stands in both parts.
    Vec2 value;
    /// Shapes the way to this key. Without one the value jumps at the key's time.
    std::optional<Ease> ease;
  };

  /// The kind of an element such as `<move>`.
  static std::optional<Kind> KindOf(std::string_view tag);
  /// Reads "time: value [ease] | ...". Gives no keys when the text is malformed.
  static std::vector<Key> ParseKeys(std::string_view text, std::string_view defaultEase);
  /// Reads "time: word | ...", taking each value from `numberOf`.
  static std::vector<Key> ParseWordKeys(std::string_view text,
                                        const std::function<int(std::string_view)>& numberOf);

  /// Holds the first value before the first key, and the last after the last.
  Vec2 ValueAt(float time) const;

  Kind kind = Kind::Move;
  int target = 0;
  /// Never empty, and in rising time.
  std::vector<Key> keys;
};

/// The place of a bone, part or object relative to its parent.
struct LocalPose {
  /// Moves, turns and scales the pose further, or replaces its alpha.
  void Apply(const Track& track, float time);

  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

/// A motion of a rig or an animator.
struct AnimationClip {
  struct Event {
    std::string name;
    float time = 0;
  };

  /// Replaces the track of the same kind and target.
  void SetTrack(Track track);
  /// Keeps the events in the order of their times.
  void AddEvent(Event event);
  /// The time of the last key or event.
  float Extent() const;
  /// Scales every time, so that the clip lasts `seconds`.
  void Stretch(float seconds);

  float length = 0;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

}  // namespace cw
