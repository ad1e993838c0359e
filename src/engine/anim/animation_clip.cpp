/*
 * Parses key text into tracks, samples them into poses, and edits the tracks and events of a clip.
 * Both parsers share one loop that checks the shape and the rising times, and differ in how they
 * read a value. A malformed entry empties the whole result, and such a list must not end up in a
 * track, since sampling and `Extent` read a key without checking that there is one.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/data/text.h"
#include "engine/scene/object_attributes.h"
#include "engine/scene/template_node.h"

namespace cw {
namespace {

using Key = Track::Key;

/// `readValue` fills a key from the text after its colon, and tells whether it could.
template <class ReadValue>
std::vector<Key> ParseEach(std::string_view text, ReadValue readValue) {
  std::vector<Key> keys;
  for (const std::string_view entry : Split(text, '|')) {
    const auto halves = Split(entry, ':');
    const auto time = ParseNumber<float>(halves.front());
    // Equal times pass. From that time on the later of the two keys counts, which makes a jump.
    if (halves.size() != 2 || !time || (!keys.empty() && *time < keys.back().time)) return {};
    Key& key = keys.emplace_back(Key{.time = *time});
    const std::string_view value = Trim(halves.back());
    if (value.empty() || !readValue(value, key)) return {};
  }
  return keys;
}

// An empty default stands for `InOutSine`. The word "step" is accepted without an ease; other
// words that name none void the text.
bool ReadEase(std::string_view name, Key& key) {
  key.ease = name.empty() ? Ease::InOutSine : ParseEase(name);
  return key.ease || name == "step";
}

}  // namespace

std::optional<Track::Kind> Track::KindOf(std::string_view tag) {
  if (tag == "move") return Kind::Move;
  if (tag == "rotate") return Kind::Rotate;
  if (tag == "scale") return Kind::Scale;
  if (tag == "fade") return Kind::Fade;
  if (tag == "swap") return Kind::Swap;
  return std::nullopt;
}

std::vector<Key> Track::ParseKeys(std::string_view text, std::string_view defaultEase) {
  return ParseEach(text, [defaultEase](std::string_view value, Key& key) {
    // There is a last word, as the loop has already refused an empty value. In "3 4 step" it
    // starts with a letter, so it is cut off and the numbers remain.
    const std::string_view lastWord = SplitWords(value).back();
    const bool hasEase = std::isalpha(static_cast<unsigned char>(lastWord.front())) != 0;
    if (hasEase) value.remove_suffix(lastWord.size());
    const auto numbers = ParseVec2(value);
    key.value = numbers.value_or(Vec2{});
    return numbers && ReadEase(hasEase ? lastWord : defaultEase, key);
  });
}

std::vector<Key> Track::ParseWordKeys(std::string_view text,
                                      const std::function<int(std::string_view)>& numberOf) {
  return ParseEach(text, [&numberOf](std::string_view word, Key& key) {
    // The key gets no ease, so the number before it holds until its time comes.
    key.value.x = static_cast<float>(numberOf(word));
    return true;
  });
}

Vec2 Track::ValueAt(float time) const {
  // Finds the first key strictly after `time`, so a key counts from its own moment on.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == keys.end() || !next->ease) return previous.value;
  // `next` lies after `time` and `previous` does not, so the divisor is above 0 even where keys
  // share a time. Between keys at 1 and 3, time 1.5 gives 0.25.
  const float ratio = (time - previous.time) / (next->time - previous.time);
  return Lerp(previous.value, next->value, Eased(*next->ease, ratio));
}

void LocalPose::Apply(const Track& track, float time) {
  const Vec2 value = track.ValueAt(time);
  switch (track.kind) {
    case Track::Kind::Move:
      position += value;
      break;
    case Track::Kind::Rotate:
      rotation += value.x;
      break;
    case Track::Kind::Scale:
      scale = scale * value;
      break;
    case Track::Kind::Fade:
      alpha = std::clamp(value.x, 0.f, 1.f);
      break;
    // The number of a swap is no part of a pose.
    case Track::Kind::Swap:
      break;
  }
}

void AnimationClip::SetTrack(Track track) {
  std::erase_if(tracks, [&track](const Track& other) {
    return other.kind == track.kind && other.target == track.target;
  });
  // A replacement goes to the end and does not keep the old track's place.
  tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(Event event) {
  // Lands behind events of the same time, which thus keep the order of their adding. `Extent`
  // counts on the last event being the latest.
  const auto place = std::ranges::upper_bound(events, event.time, {}, &Event::time);
  events.insert(place, std::move(event));
}

float AnimationClip::Extent() const {
  float extent = events.empty() ? 0 : events.back().time;
  for (const Track& track : tracks) extent = std::max(extent, track.keys.back().time);
  return extent;
}

void AnimationClip::Stretch(float seconds) {
  // From 2 to 3 seconds the factor is 1.5, and a key at 1 moves to 1.5. A clip without a length
  // keeps its times and just takes the new length.
  const float factor = length > 0 ? seconds / length : 1;
  for (Track& track : tracks) {
    for (Key& key : track.keys) key.time *= factor;
  }
  for (Event& event : events) event.time *= factor;
  length = seconds;
}

}  // namespace cw
