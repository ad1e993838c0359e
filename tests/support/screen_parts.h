#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/geometry.h"
#include "engine/data/json.h"

namespace cw {

/// A part of the `ui` answer's rectangle, in pixels from the top left.
inline Rect RectOf(const Json& part) {
  const auto at = [&](int index) { return part["rect"].Items().at(index).AsFloat(); };
  return Rect{{at(0), at(1)}, {at(0) + at(2), at(1) + at(3)}};
}

/// The phones a screen must fit: the design screen, a notched tall one and a plainly taller one.
struct PhoneShape {
  Vec2 pixels;
  std::optional<Rect> safeArea;
};
inline const PhoneShape kPhoneShapes[] = {
    {{750, 1334}, std::nullopt},
    {{1080, 2340}, Rect{{0, 0}, {1080, 2214}}},
    {{750, 1500}, std::nullopt},
};

/// A measure taken on each phone in turn, which must come out as on the first, the design screen.
class AsOnTheDesignScreen {
 public:
  float Expect(float figure) {
    if (!design) design = figure;
    EXPECT_NEAR(figure, *design, 1);
    return figure;
  }

 private:
  std::optional<float> design;
};

}  // namespace cw
