#pragma once

#include <optional>

#include "engine/base/color.h"

namespace cw {

/// How a picture is coloured.
struct Paint {
  /// Multiplies the picture, alpha included.
  Color tint;
  /// Drains the colour before the tint.
  bool grey = false;
  /// Adds light instead of covering.
  bool additive = false;
  /// A slanted band of light that crosses the picture as this runs from 0 to 1; unseen at both.
  std::optional<float> shine;
  /// A picture at its natural size is put on whole pixels, which keeps it crisp. This lets it lie
  /// between them, for a motion so slow that the steps would show.
  bool subpixel = false;

  bool operator==(const Paint&) const = default;
};

}  // namespace cw
