/*
 * Turns a template element's text attributes into an object's name, pose, rectangle and flags.
 * ApplyObjectAttributes fetches each text through a callback; the parsers answer malformed input
 * with an empty optional, which is reported on the node before the default applies. Percentages
 * and anchors are measured against the nearest sized ancestor or the screen, so ancestors must
 * have their size first. Where that measure can change with the screen, a ScreenFit repeats it.
 */
#include "engine/scene/object_attributes.h"
#include "engine/base/screen.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/screen_fit.h"
#include "engine/scene/template_node.h"

namespace cw {
namespace {

constexpr std::array<std::pair<std::string_view, Vec2>, 9> kNamedPoints{{
    {"top-left", {0, 1}},
    {"top", {0.5f, 1}},
    {"top-right", {1, 1}},
    {"left", {0, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottom-right", {1, 0}},
}};

// Names are tried before numbers: "top" gives (0.5, 1), and so does "0.5 1" through ParseVec2.
std::optional<Vec2> ParsePoint(std::string_view text) {
  for (const auto& [name, point] : NamedPoints()) {
    if (name == text) return point;
  }
  return ParseVec2(text);
}

/// A length in pixels, or a share of the surroundings.
struct Length {
  float pixels = 0;
  std::optional<ScreenFit::Length> share;

  float Of(float whole) const {
    return share ? whole * share->percent / 100 + share->extra : pixels;
  }
};

/// "120", "50%" or "100%-40".
std::optional<Length> ParseLength(std::string_view text) {
  const std::size_t percent = text.find('%');
  if (percent == std::string_view::npos) {
    const auto pixels = ParseFloat(text);
    if (!pixels) return std::nullopt;
    return Length{*pixels, std::nullopt};
  }
  // "100%-40" becomes a share of 100 with an extra of -40, which Of turns into 1280 * 100 / 100 -
  // 40 = 1240 for a whole of 1280. A bare "50%" needs its own case because ParseFloat rejects
  // empty text.
  const auto share = ParseFloat(text.substr(0, percent));
  const auto extra = percent + 1 == text.size() ? 0.f : ParseFloat(text.substr(percent + 1));
  if (!share || !extra) return std::nullopt;
  return Length{0, ScreenFit::Length{*share, *extra}};
}

struct Size {
  Length width;
  Length height;
};

std::optional<Size> ParseSize(std::string_view text) {
  const auto words = SplitWords(text);
  if (words.empty() || words.size() > 2) return std::nullopt;
  // With a single word, front and back are the same one, so "64" gives 64 by 64.
  const auto width = ParseLength(words.front());
  const auto height = ParseLength(words.back());
  if (!width || !height) return std::nullopt;
  return Size{*width, *height};
}

}  // namespace

const Object* SurroundingObject(const Object& object) {
  for (const Object* above = object.Parent(); above != nullptr; above = above->Parent()) {
    if (above->Size() != Vec2{}) return above;
  }
  return nullptr;
}

Rect SurroundingsOf(const Object& object) {
  const Object* around = SurroundingObject(object);
  return around != nullptr ? around->LocalRect() : Rect::Around({}, Screen::Current().Size());
}

Vec2 AnchorPointIn(const Rect& surroundings, Vec2 anchor, const Object& object) {
  const float pixelsPerUnit = object.IsInUI() ? 1 : Object::kPixelsPerFloorUnit;
  // For a rectangle from (-200, -100) to (200, 100), anchor (1, 0.5) gives (200, 0) in the UI and
  // (2, 0) in floor units.
  return (surroundings.min + surroundings.Size() * anchor) / pixelsPerUnit;
}

std::span<const std::pair<std::string_view, Vec2>> NamedPoints() { return kNamedPoints; }

void ApplyObjectAttributes(Object& object, const TemplateNode& node, const AttributeReader& read) {
  // A missing attribute is silent and a malformed one is reported, but both come back empty, so
  // the value_or calls below treat them alike.
  const auto parsed = [&](std::string_view name, auto parse) -> decltype(parse("")) {
    const std::string* text = read(name);
    if (text == nullptr) return std::nullopt;
    auto value = parse(*text);
    if (!value) node.ReportError(fmt::format("bad {}: '{}'", name, *text));
    return value;
  };

  // The first word of `ref` serves as the name unless `name`, read after it, replaces it.
  if (const auto* ref = read("ref")) object.SetName(ref->substr(0, ref->find(' ')));
  if (const auto* name = read("name")) object.SetName(*name);
  if (const auto* tag = read("tag")) object.SetTag(*tag);
  if (const auto* layer = read("layer")) object.SetLayer(*layer);
  if (parsed("keep", ParseFlag).value_or(false)) object.KeepAcrossScenes();
  // From here on an absent attribute overwrites the object's value with a default; just the pivot
  // keeps what it had.
  object.SetActive(parsed("active", ParseFlag).value_or(true));
  object.SetAlpha(parsed("alpha", ParseFloat).value_or(1));
  object.SetRotation(parsed("rotation", ParseFloat).value_or(0));
  object.SetLocalScale(parsed("scale", ParseVec2).value_or(Vec2{1, 1}));
  object.SetPivot(parsed("pivot", ParsePoint).value_or(object.Pivot()));

  const Rect around = SurroundingsOf(object);
  const auto size = parsed("size", ParseSize);
  object.SetSize(size ? Vec2{size->width.Of(around.Width()), size->height.Of(around.Height())}
                      : Vec2{});

  Vec2 position{parsed("x", ParseFloat).value_or(0), parsed("y", ParseFloat).value_or(0)};
  const auto anchor = parsed("anchor", ParsePoint);
  const Vec2 anchoredAt = anchor ? AnchorPointIn(around, *anchor, object) : Vec2{};
  object.SetLocalPosition(position + anchoredAt);

  // A size in plain pixels without an anchor depends on nothing around it. IsNeeded looks for a
  // ScreenFit on the ancestor, so the ancestor's attributes must have been applied before.
  const bool measured = anchor || (size && (size->width.share || size->height.share));
  if (measured && ScreenFit::IsNeeded(object)) {
    object.GetOrAdd<ScreenFit>().Set(anchor, anchoredAt, size ? size->width.share : std::nullopt,
                                     size ? size->height.share : std::nullopt);
  }
}

std::optional<bool> ParseFlag(std::string_view text) {
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

std::optional<float> ParseFloat(std::string_view text) {
  // from_chars accepts a leading minus but no plus. The check on `end` below makes "12px" fail
  // instead of reading as 12.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Vec2> ParseVec2(std::string_view text) {
  const auto size = ParseSize(text);
  // Percentages are refused, as there is no whole here to measure them against.
  if (!size || size->width.share || size->height.share) return std::nullopt;
  return Vec2{size->width.pixels, size->height.pixels};
}

}  // namespace cw
