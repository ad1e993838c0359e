/*
 * Represents a color as four floats, built from bytes, a packed integer or text, and combined by
 * tinting or blending.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace cw {

/// Channels from 0 to 1, not premultiplied. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Bits above the lowest 24 are ignored and alpha is 1: 0xFF8000 gives bytes 255, 128 and 0.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
  }
  /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, alpha included, so white leaves a color unchanged.
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

// `t` is not clamped, so a value outside 0 to 1 can push channels out of their range.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace cw
