#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/paint.h"
#include "engine/render/pixel_rows.h"

namespace cw {

/// The edges at which a rectangle meets another piece of the same shape. The other edges of a
/// turned rectangle are smoothed; smoothing these would open a crack.
struct Seams {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

/// A rectangle of one bitmap, to be mapped onto another. Both count pixels from the top left.
struct Blit {
  const Bitmap* source = nullptr;
  /// Whole pixels of the source. The filter never reaches beyond them.
  Rect area;
  /// What is drawn of `area`.
  Rect shown;
  Affine sourceToTarget;
  Paint paint;
  /// Where the shine and the sector lie: the unit square, y up, that the whole picture fills.
  Affine targetToUnit;
  std::optional<float> sectorTurns;
  Seams seams;
};

/// The target pixels of `rows` (whole pixels) that the blit's band of shine lights when it is at
/// `location`; the rest of the blit is as it would be without it.
Rect ShineReach(const Blit& blit, float location, const Rect& rows);

/// Neither turned nor skewed, though perhaps mirrored.
bool IsUpright(const Affine& transform);

/// Draws bitmaps onto a bitmap with bilinear filtering, a row at a time: sample, colour, blend.
class Blitter {
 public:
  explicit Blitter(Bitmap& target);

  /// `clip` is in target pixels.
  void Draw(const Blit& blit, const Rect& clip) { Draw(blit, clip, {{}, target.Size()}); }
  /// Writes only the pixels within `within`, whole target pixels, and gives each of them exactly
  /// the value it has when the blit is drawn whole: a part of a frame can be drawn again alone.
  void Draw(const Blit& blit, const Rect& clip, const Rect& within);
  /// The whole target pixels that the blit may change, or an empty rectangle.
  Rect Extent(const Blit& blit, const Rect& clip) const;

 private:
  /// Target pixels from `begin` up to, but without, `end`.
  struct Span {
    int Count() const { return end - begin; }

    int begin = 0;
    int end = 0;
  };

  /// A source row, stretched to the target's width.
  struct StretchedRow {
    int y = -1;
    std::vector<Pixel> pixels;
  };

  /// What a blit covers: what it shows of its source's ink, and the target pixels whose centres it
  /// reaches.
  struct Coverage {
    Rect inkShown;
    bool upright = false;
    Span columns;
    Span rows;
  };

  /// Everything that decides a blit's coverage, to the bit, compared as bytes.
  struct CoverKey {
    const Bitmap* source = nullptr;
    std::uint64_t version = 0;
    std::array<float, 18> numbers{};
  };
  static_assert(sizeof(CoverKey) == sizeof(Bitmap*) + sizeof(std::uint64_t) + 18 * sizeof(float));

  struct LastCover {
    CoverKey key;
    std::optional<Coverage> coverage;
  };

  static Span CentresWithin(float from, float to);
  static Span Within(Span span, float from, float to);

  /// A blit is drawn into each region it reaches in turn, so the last one's coverage is kept.
  std::optional<Coverage> Cover(const Blit& blit, const Rect& clip);
  std::optional<Coverage> CoverAnew(const Blit& blit, const Rect& clip) const;
  /// `columns` and `rows` are those of the whole blit; only `written` of them are drawn.
  void DrawUpright(const Blit& blit, Span columns, Span rows, const Rect& written);
  void DrawTurned(const Blit& blit, Span columns, Span rows, const Rect& written);
  /// Colours and lays down the pixels of `columns`, which lie in a row that begins at `rowBegin`,
  /// onto `to`, the target's pixels of them.
  void Finish(const Blit& blit, const Pixel* pixels, Span columns, int rowBegin, int y, Pixel* to);
  /// The target pixels of `columns` in row `y`.
  Pixel* TargetRow(Span columns, int y);
  /// The grey, the shine and the sector, in `line`.
  const Pixel* Colour(const Blit& blit, const Pixel* pixels, Span columns, int rowBegin, int y);

  Bitmap& target;
  const PixelLoops& loops;
  /// What the blit being drawn does to its pixels and how it lays them down. The tint's pixel is
  /// made again only when its colour differs from the last blit's.
  Color tintColour;
  Pixel tint = ToPixel(tintColour);
  bool coloured = false;
  void (*blend)(const Pixel*, Pixel, int, Pixel*) = nullptr;
  void (*mixBlend)(const Pixel*, const Pixel*, int, Pixel, int, Pixel*) = nullptr;
  /// The target's pixels, once the blit writes to them.
  Pixel* targetPixels = nullptr;
  std::vector<Pixel> line;
  /// Where an upright blit's stretched rows take their pixels, the same for each of its rows.
  std::vector<std::int32_t> places;
  /// One for even source rows and one for odd, so that neighbours never evict each other.
  std::array<StretchedRow, 2> stretched;
  std::optional<LastCover> lastCover;
};

}  // namespace cw
