#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/large_pages.h"

namespace cw {

/// 0xAARRGGBB with the colour multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

Pixel ToPixel(Color color);

/// A grid of pixels, top row first.
///
/// Spare pixels follow each row and a spare row the last, so that the blitter can work on several
/// pixels at a time, and on their neighbours, without minding the edges. A view of pixels held
/// elsewhere has none: it can only be drawn on, whose loops keep within its rows.
class Bitmap {
 public:
  static constexpr int kSparePixels = 8;

  /// All transparent.
  Bitmap(int width, int height);
  /// The rows of `width` pixels that begin `stride` pixels apart from `pixels` on, which must
  /// outlive it and its copies, and which it reads and writes as they are. Never a blit's source.
  static Bitmap View(Pixel* pixels, int width, int height, std::ptrdiff_t stride);

  static std::optional<Bitmap> FromSvg(std::string_view svg);
  static std::optional<Bitmap> FromPngOrJpeg(std::string_view bytes);
  /// For an opaque bitmap. Reports a failure.
  bool SavePng(const std::filesystem::path& file) const;
  bool SaveJpeg(const std::filesystem::path& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  /// Pixels from one row to the next.
  std::ptrdiff_t Stride() const { return stride; }
  /// What the pixels take: a view's own alone, not what lies between its rows, which may be the
  /// rest of a wider window.
  std::size_t Bytes() const {
    return IsView() ? static_cast<std::size_t>(width) * height * sizeof(Pixel)
                    : pixels.size() * sizeof(Pixel);
  }
  /// Of pixels held elsewhere, without spare ones.
  bool IsView() const { return viewed != nullptr; }

  /// Write through the row at once: the ink and the version are worked out again after a change.
  Pixel* Row(int y) {
    Touch();
    return First() + y * stride;
  }
  const Pixel* Row(int y) const { return First() + y * stride; }

  void Fill(Pixel pixel);

  /// The whole pixels that hold anything not wholly transparent; empty if there are none. A
  /// picture's margins then cost nothing to draw.
  const Rect& Ink() const;
  /// Of each row, the first pixel that is not wholly transparent and the one after the last, both
  /// 0 in a clear row; and the longest run of wholly opaque pixels.
  struct RowInk {
    int begin = 0;
    int end = 0;
    int opaqueBegin = 0;
    int opaqueEnd = 0;
  };
  const std::vector<RowInk>& InkByRow() const;
  /// The same for the same pixels, and never again once they change: bitmaps of equal versions
  /// look the same, whichever objects hold them.
  std::uint64_t Version() const;

  /// The pixels alone, without the spare ones.
  bool operator==(const Bitmap& other) const;

 private:
  Bitmap(Pixel* viewed, int width, int height, std::ptrdiff_t stride);

  Pixel* First() { return IsView() ? viewed : pixels.data(); }
  const Pixel* First() const { return IsView() ? viewed : pixels.data(); }
  void Touch() {
    ink.reset();
    inkByRow.clear();
    version.reset();
  }

  int width;
  int height;
  std::ptrdiff_t stride;
  /// A frame-sized bitmap lies in large pages.
  std::vector<Pixel, LargePageAllocator<Pixel>> pixels;
  Pixel* viewed = nullptr;
  mutable std::optional<Rect> ink;
  mutable std::vector<RowInk> inkByRow;
  mutable std::optional<std::uint64_t> version;
};

}  // namespace cw
