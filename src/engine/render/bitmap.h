#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace cw {

/// 0xAARRGGBB with the colour multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

Pixel ToPixel(Color color);

/// A grid of pixels, top row first.
///
/// Spare pixels follow each row and a spare row the last, so that the blitter can work on several
/// pixels at a time, and on their neighbours, without minding the edges.
class Bitmap {
 public:
  static constexpr int kSparePixels = 8;

  /// All transparent.
  Bitmap(int width, int height);

  static std::optional<Bitmap> FromSvg(std::string_view svg);
  static std::optional<Bitmap> FromPngOrJpeg(std::string_view bytes);
  /// For an opaque bitmap. Reports a failure.
  bool SavePng(const std::filesystem::path& file) const;
  bool SaveJpeg(const std::filesystem::path& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  /// Pixels from one row to the next.
  std::ptrdiff_t Stride() const { return width + kSparePixels; }
  std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }

  /// Write through the row at once: the ink is worked out again after a change.
  Pixel* Row(int y) {
    ink.reset();
    return pixels.data() + y * Stride();
  }
  const Pixel* Row(int y) const { return pixels.data() + y * Stride(); }

  void Fill(Pixel pixel);

  /// The whole pixels that hold anything not wholly transparent; empty if there are none. A
  /// picture's margins then cost nothing to draw.
  const Rect& Ink() const;

  bool operator==(const Bitmap& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }

 private:
  int width;
  int height;
  std::vector<Pixel> pixels;
  mutable std::optional<Rect> ink;
};

}  // namespace cw
