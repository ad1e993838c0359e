#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

/// Keeps an object that its template placed or sized against the screen, such as a full-screen
/// backdrop or a bar on the top edge, in its place when the screen changes size.
///
/// The template's `anchor` and its sizes in percent are measured again against the surroundings
/// (the nearest ancestor with a size, or the screen); whatever moved the object since keeps its
/// effect.
class ScreenFit : public Component {
 public:
  /// "100%-40": a share of the surroundings, plus pixels.
  struct Length {
    float percent = 0;
    float extra = 0;
  };

  /// Whether a template that places `object` against its surroundings must follow the screen.
  static bool IsNeeded(const Object& object);

  void Set(std::optional<Vec2> anchor, Vec2 anchoredAt, std::optional<Length> width,
           std::optional<Length> height);
  bool SizesBySurroundings() const { return width || height; }

  /// Measures again: called, parents first, when the screen has changed size.
  void Apply();

 private:
  std::optional<Vec2> anchor;
  /// Where the anchor lay when it was last measured, in the parent's units.
  Vec2 anchoredAt;
  std::optional<Length> width;
  std::optional<Length> height;
};

}  // namespace cw
