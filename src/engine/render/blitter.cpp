#include "engine/render/blitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <span>

namespace cw {
namespace {

constexpr Vec2 kHalfPixel{0.5f, 0.5f};
/// Less than the filter can tell apart.
constexpr float kUnseenShift = 1.f / 256;

constexpr float kShineSlant = 0.3f;
constexpr float kShineHalfWidth = 0.16f;
constexpr float kShineStrength = 0.65f;
/// Grey is lifted a little, or it would look black beside the colours.
constexpr Pixel kGreyLift = 40;

inline Pixel Faded(Pixel pixel, float share) {
  const auto factor = static_cast<Pixel>(std::clamp(share, 0.f, 1.f) * 256);
  return ((pixel & 0xFF00FF) * factor >> 8 & 0xFF00FF) |
         ((pixel >> 8 & 0xFF00FF) * factor & 0xFF00FF00);
}

Pixel Greyed(Pixel pixel) {
  const Pixel alpha = pixel >> 24;
  const Pixel light = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29);
  const Pixel lifted = ((light >> 8) * (256 - kGreyLift) + alpha * kGreyLift) >> 8;
  return alpha << 24 | lifted * 0x010101;
}

void AddShine(std::span<Pixel> pixels, float location, Vec2 unit, Vec2 step) {
  const float centre = Lerp(-kShineHalfWidth, 1 + kShineHalfWidth, location);
  for (Pixel& pixel : pixels) {
    const float along = Lerp(unit.x, 1 - unit.y, kShineSlant);
    const float nearness = 1 - std::abs(along - centre) / kShineHalfWidth;
    if (nearness > 0) {
      const Pixel white = (pixel >> 24) * 0x01010101;
      pixel += Faded(white - pixel, std::min(nearness * 1.5f, 1.f) * kShineStrength);
    }
    unit += step;
  }
}

void KeepSector(std::span<Pixel> pixels, float turns, Vec2 unit, Vec2 step) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float pixelsPerUnit = 1 / step.Length();
  for (Pixel& pixel : pixels) {
    const Vec2 spoke = unit - Vec2{0.5f, 0.5f};
    float angle = std::atan2(turns < 0 ? -spoke.x : spoke.x, spoke.y);
    if (angle < 0) angle += kTurn;
    pixel = Faded(pixel, (std::abs(turns) * kTurn - angle) * spoke.Length() * pixelsPerUnit + 0.5f);
    unit += step;
  }
}

/// Halves away from zero, as `std::round` (but for the sign of a zero), without a call into the
/// library. From 2^23 on every float is whole.
inline float Rounded(float value) {
  constexpr float kAllWhole = 1 << 23;
  return std::abs(value) < kAllWhole ? static_cast<float>(RoundedHalfAway(value)) : value;
}

/// The positions that the filter may take: the centres of the outermost pixels.
Rect FilterLimits(const Blit& blit) { return {blit.area.min, blit.area.max - Vec2{1, 1}}; }

/// What a blit shows, grown by one margin at its free edges and by another at its seams.
Rect Grown(const Blit& blit, Vec2 free, Vec2 seam) {
  const auto [left, top, right, bottom] = blit.seams;
  return {blit.shown.min - Vec2{left ? seam.x : free.x, top ? seam.y : free.y},
          blit.shown.max + Vec2{right ? seam.x : free.x, bottom ? seam.y : free.y}};
}

/// How much of the source one target pixel covers, across each pair of edges.
Vec2 Reach(const Affine& targetToSource) {
  return {std::hypot(targetToSource.xAxis.x, targetToSource.yAxis.x),
          std::hypot(targetToSource.xAxis.y, targetToSource.yAxis.y)};
}

/// What a blit shows of the source's ink. Beyond a pixel from the ink the filter finds nothing, and
/// a turned blit's softened edges reach in by half a target pixel more.
Rect InkShown(const Blit& blit, bool upright) {
  const Rect& ink = blit.source->Ink();
  float margin = 1;
  if (!upright) {
    const Vec2 reach = Reach(blit.sourceToTarget.Inverse());
    margin += std::max(reach.x, reach.y);
  }
  return blit.shown.Intersection({ink.min - Vec2{margin, margin}, ink.max + Vec2{margin, margin}});
}

/// Asks for the source pixels that a turned row's columns from `first` up to `end` read along its
/// slanted line, from `start` by `step` for each column: both rows of the filter, every few pixels
/// along.
void PrefetchAlong(const Bitmap& source, const Rect& limits, Vec2 start, Vec2 step, int first,
                   int end) {
  constexpr int kAlong = 8;
  const int lastRow = source.Height() - 1;
  for (int x = first;; x += kAlong) {
    const int column = std::min(x, end - 1);
    const Vec2 at = start + step * (static_cast<float>(column) + 0.5f);
    const auto sourceX = static_cast<int>(std::clamp(at.x, limits.min.x, limits.max.x));
    const auto sourceY = static_cast<int>(std::clamp(at.y, limits.min.y, limits.max.y));
    __builtin_prefetch(source.Row(sourceY) + sourceX);
    __builtin_prefetch(source.Row(std::min(sourceY + 1, lastRow)) + sourceX);
    if (column == end - 1) break;
  }
}

/// Narrows `[from, to]` to the t for which `start + step * t` lies between `low` and `high`.
inline void Narrow(float start, float step, float low, float high, float& from, float& to) {
  if (step == 0) {
    if (start < low || start >= high) to = from;
    return;
  }
  const float a = (low - start) / step;
  const float b = (high - start) / step;
  from = std::clamp(std::min(a, b), from, to);
  to = std::clamp(std::max(a, b), from, to);
}

/// Fades a row of `count` pixels from both ends, as far as its pixels are only partly within
/// `shown`; `pixels` are those of it from `skipped` on.
void SoftenEnds(std::span<Pixel> pixels, int skipped, int count, const Rect& shown, Vec2 first,
                Vec2 step, Vec2 reach) {
  const auto inside = [&](int i) {
    const Vec2 at = first + step * static_cast<float>(i);
    return std::min(std::min(at.x - shown.min.x, shown.max.x - at.x) / reach.x,
                    std::min(at.y - shown.min.y, shown.max.y - at.y) / reach.y);
  };
  const auto fade = [&](int i) {
    const int index = i - skipped;
    if (index >= 0 && index < static_cast<int>(pixels.size())) {
      pixels[index] = Faded(pixels[index], inside(i) + 0.5f);
    }
  };
  // The faded ends reach in from each end up to the first pixel that lies well inside.
  int left = 0;
  while (left < count && inside(left) < 0.5f) fade(left++);
  for (int right = count - 1; right > left && inside(right) < 0.5f; --right) fade(right);
}

}  // namespace

Rect ShineReach(const Blit& blit, float location, const Rect& rows) {
  // How far along the band a target point lies; the band lights what is within its half width of
  // the centre, and this is linear in the point.
  const auto along = [&](Vec2 point) {
    const Vec2 unit = blit.targetToUnit.Apply(point);
    return Lerp(unit.x, 1 - unit.y, kShineSlant);
  };
  const float base = along({0, 0});
  const float perColumn = along({1, 0}) - base;
  const float perRow = along({0, 1}) - base;
  const float centre = Lerp(-kShineHalfWidth, 1 + kShineHalfWidth, location);
  constexpr float kSlack = 2;
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  if (std::abs(perColumn) < 1e-6f) {
    // Lit all across, or not at all: between the rows' edges it runs from one value to the other.
    const float top = base + perRow * rows.min.y;
    const float bottom = base + perRow * rows.max.y;
    const bool lit = std::max(top, bottom) > centre - kShineHalfWidth &&
                     std::min(top, bottom) < centre + kShineHalfWidth;
    return lit ? rows : Rect{};
  }
  for (const float y : {rows.min.y, rows.max.y}) {
    const float offset = base + perRow * y;
    const float a = (centre - kShineHalfWidth - offset) / perColumn;
    const float b = (centre + kShineHalfWidth - offset) / perColumn;
    left = std::min({left, a, b});
    right = std::max({right, a, b});
  }
  if (left > right) return {};
  return rows.Intersection(
      {{std::floor(left) - kSlack, rows.min.y}, {std::ceil(right) + kSlack, rows.max.y}});
}

bool IsUpright(const Affine& transform) {
  constexpr float kSlack = 1e-5f;
  return std::abs(transform.xAxis.y) <= kSlack * std::abs(transform.xAxis.x) &&
         std::abs(transform.yAxis.x) <= kSlack * std::abs(transform.yAxis.y);
}

Blitter::Blitter(Bitmap& target)
    : target(target),
      loops(ChosenLoops()),
      // A row of the target, and the spare pixels that the loops write past it.
      line(target.Width() + Bitmap::kSparePixels),
      places(2 * line.size()) {
  for (StretchedRow& row : stretched) row.pixels.resize(line.size());
}

inline Blitter::Span Blitter::CentresWithin(float from, float to) {
  return {CeilToInt(from - 0.5f), CeilToInt(to - 0.5f)};
}

inline Blitter::Span Blitter::Within(Span span, float from, float to) {
  const Span limits = CentresWithin(from, to);
  return {std::max(span.begin, limits.begin), std::min(span.end, limits.end)};
}

std::optional<Blitter::Coverage> Blitter::Cover(const Blit& blit, const Rect& clip) {
  CoverKey key{blit.source, blit.source != nullptr ? blit.source->Version() : 0};
  const Affine& transform = blit.sourceToTarget;
  const Vec2 size = target.Size();
  key.numbers = {blit.shown.min.x,
                 blit.shown.min.y,
                 blit.shown.max.x,
                 blit.shown.max.y,
                 clip.min.x,
                 clip.min.y,
                 clip.max.x,
                 clip.max.y,
                 transform.xAxis.x,
                 transform.xAxis.y,
                 transform.yAxis.x,
                 transform.yAxis.y,
                 transform.origin.x,
                 transform.origin.y,
                 blit.paint.tint.a,
                 size.x,
                 size.y};
  if (!lastCover || std::memcmp(&lastCover->key, &key, sizeof key) != 0) {
    lastCover = {key, CoverAnew(blit, clip)};
  }
  return lastCover->coverage;
}

std::optional<Blitter::Coverage> Blitter::CoverAnew(const Blit& blit, const Rect& clip) const {
  // Whether its tint is wholly transparent once in a pixel, without making the pixel.
  if (Clamp01(blit.paint.tint.a) * 255 < 0.5f || blit.shown.IsEmpty()) {
    return std::nullopt;
  }
  if (!std::isnormal(blit.sourceToTarget.Determinant())) return std::nullopt;
  if (!std::isfinite(blit.sourceToTarget.origin.Length())) return std::nullopt;

  Coverage coverage{.upright = IsUpright(blit.sourceToTarget)};
  coverage.inkShown = InkShown(blit, coverage.upright);
  if (coverage.inkShown.IsEmpty()) return std::nullopt;
  Rect bounds = blit.sourceToTarget.Apply(coverage.inkShown);
  if (!coverage.upright) bounds = {bounds.min - kHalfPixel, bounds.max + kHalfPixel};
  bounds = bounds.Intersection(clip).Intersection({{}, target.Size()});
  if (!(bounds.Width() > 0 && bounds.Height() > 0)) return std::nullopt;

  coverage.columns = CentresWithin(bounds.min.x, bounds.max.x);
  coverage.rows = CentresWithin(bounds.min.y, bounds.max.y);
  if (coverage.columns.Count() <= 0 || coverage.rows.Count() <= 0) return std::nullopt;
  return coverage;
}

Rect Blitter::Extent(const Blit& blit, const Rect& clip) const {
  const auto coverage = CoverAnew(blit, clip);
  if (!coverage) return {};
  const auto [columns, rows] = std::pair(coverage->columns, coverage->rows);
  return {{static_cast<float>(columns.begin), static_cast<float>(rows.begin)},
          {static_cast<float>(columns.end), static_cast<float>(rows.end)}};
}

void Blitter::Draw(const Blit& blit, const Rect& clip, const Rect& within) {
  const auto coverage = Cover(blit, clip);
  if (!coverage) return;
  if (tintColour != blit.paint.tint) {
    tintColour = blit.paint.tint;
    tint = ToPixel(tintColour);
  }
  coloured = blit.paint.grey || blit.paint.shine || blit.sectorTurns;
  blend = blit.paint.additive ? loops.blendAdd : loops.blendOver;
  mixBlend = blit.paint.additive ? loops.mixAdd : loops.mixOver;
  targetPixels = nullptr;
  Blit inked = blit;
  inked.shown = coverage->inkShown;
  if (coverage->upright) {
    DrawUpright(inked, coverage->columns, coverage->rows, within);
  } else {
    DrawTurned(inked, coverage->columns, coverage->rows, within);
  }
}

inline void Blitter::Finish(const Blit& blit, const Pixel* pixels, Span columns, int rowBegin,
                            int y, Pixel* to) {
  if (coloured) pixels = Colour(blit, pixels, columns, rowBegin, y);
  blend(pixels, tint, columns.Count(), to);
}

inline Pixel* Blitter::TargetRow(Span columns, int y) {
  // Taken once a blit draws, which tells the target that its pixels change.
  if (targetPixels == nullptr) targetPixels = target.Row(0);
  return targetPixels + y * target.Stride() + columns.begin;
}

void Blitter::DrawUpright(const Blit& blit, Span columns, Span rows, const Rect& written) {
  const Rect limits = FilterLimits(blit);
  const Affine& forward = blit.sourceToTarget;
  const Vec2 step{1 / forward.xAxis.x, 1 / forward.yAxis.y};
  // Each target pixel's place in the source follows from its own coordinates alone, so that it
  // does not depend on where the clip begins.
  const Vec2 origin = (kHalfPixel - forward.origin) * step - kHalfPixel;
  const Vec2 corner{static_cast<float>(columns.begin), static_cast<float>(rows.begin)};
  const Vec2 start = origin + corner * step;
  const int count = columns.Count();

  const float firstColumn = Rounded(start.x);
  const float drift = std::abs(start.x - firstColumn) + std::abs(step.x - 1) * count;
  const bool oneToOne = drift < kUnseenShift && firstColumn >= limits.min.x &&
                        firstColumn + count - 1 <= limits.max.x;
  const Span drawn = Within(columns, written.min.x, written.max.x);
  const Span drawnRows = Within(rows, written.min.y, written.max.y);
  if (drawn.Count() <= 0 || drawnRows.Count() <= 0) return;

  // Held here rather than read through the blitter again after every call.
  const int width = drawn.Count();
  const Pixel rowTint = tint;
  const bool plain = !coloured;
  const auto rowMixBlend = mixBlend;
  const auto sampleRow = loops.sampleRow;
  const Pixel* const sourcePixels = blit.source->Row(0);
  const std::ptrdiff_t sourceStride = blit.source->Stride();
  const Pixel* const unstretched =
      oneToOne ? sourcePixels + static_cast<int>(firstColumn) + drawn.begin - columns.begin
               : nullptr;
  for (StretchedRow& row : stretched) row.y = -1;
  const std::int32_t* const rowPlaces = places.data();
  const bool mirrored = step.x < 0;
  if (!oneToOne) {
    loops.placeRow(limits.min.x, limits.max.x, origin.x, step.x, drawn.begin, width, places.data());
  }
  const auto sourceRow = [&](int y) -> const Pixel* {
    if (oneToOne) return unstretched + y * sourceStride;
    StretchedRow& row = stretched[y & 1];
    if (row.y != y) {
      sampleRow(sourcePixels + y * sourceStride, rowPlaces, mirrored, width, row.pixels.data());
      row.y = y;
    }
    return row.pixels.data();
  };

  // The source columns that the rows read.
  const auto columnAt = [&](int x) {
    return static_cast<int>(
        std::clamp(origin.x + step.x * static_cast<float>(x), limits.min.x, limits.max.x));
  };
  const int firstRead = columnAt(drawn.begin);
  const int lastRead = columnAt(drawn.end - 1);
  const int readBegin = std::min(firstRead, lastRead);
  const int readCount = std::max(firstRead, lastRead) + 2 - readBegin;
  const auto sourceRowAt = [&](int y) {
    const float at =
        std::clamp(origin.y + step.y * static_cast<float>(y), limits.min.y, limits.max.y);
    // Not negative, as the limits lie within the source.
    return RoundedHalfAway(at * 256);
  };

  Pixel* to = TargetRow(drawn, drawnRows.begin);
  const std::ptrdiff_t targetStride = target.Stride();
  int fixed = sourceRowAt(drawnRows.begin);
  for (int y = drawnRows.begin; y < drawnRows.end; ++y, to += targetStride) {
    const int nextFixed = sourceRowAt(y + 1);
    if (y + 1 < drawnRows.end) {
      PrefetchToWrite(to + targetStride, width);
      const int nextRow = (nextFixed >> 8) + ((nextFixed & 0xFF) != 0 ? 1 : 0);
      Prefetch(sourcePixels + nextRow * sourceStride + readBegin, readCount);
    }
    const int weight = fixed & 0xFF;
    const Pixel* pixels = sourceRow(fixed >> 8);
    const Pixel* lower = weight != 0 ? sourceRow((fixed >> 8) + 1) : nullptr;
    if (lower != nullptr && plain) {
      rowMixBlend(pixels, lower, weight, rowTint, width, to);
    } else {
      if (lower != nullptr) {
        loops.mixRows(pixels, lower, weight, width, line.data());
        pixels = line.data();
      }
      Finish(blit, pixels, drawn, columns.begin, y, to);
    }
    fixed = nextFixed;
  }
}

void Blitter::DrawTurned(const Blit& blit, Span columns, Span rows, const Rect& written) {
  const Rect limits = FilterLimits(blit);
  const Affine back = blit.sourceToTarget.Inverse();
  const Vec2 step = back.xAxis;
  const Vec2 reach = Reach(back);
  const Rect touched = Grown(blit, reach / 2, {});
  const Rect rim = Grown(blit, {}, reach);

  const Span drawnRows = Within(rows, written.min.y, written.max.y);
  const auto sampleLine = loops.sampleLine;
  for (int y = drawnRows.begin; y < drawnRows.end; ++y) {
    const Vec2 start = back.Apply(Vec2{0, y + 0.5f});
    auto from = static_cast<float>(columns.begin);
    auto to = static_cast<float>(columns.end);
    Narrow(start.x, step.x, touched.min.x, touched.max.x, from, to);
    Narrow(start.y, step.y, touched.min.y, touched.max.y, from, to);
    const Span span = CentresWithin(from, to);
    const Span drawn = Within(span, written.min.x, written.max.x);
    if (span.Count() <= 0 || drawn.Count() <= 0) continue;
    // The next row lies about where this one does.
    if (y + 1 < drawnRows.end) {
      PrefetchToWrite(TargetRow(drawn, y + 1), drawn.Count());
      PrefetchAlong(*blit.source, limits, back.Apply(Vec2{0, y + 1.5f}) - kHalfPixel, step,
                    drawn.begin, drawn.end);
    }

    const Vec2 first = start + step * (span.begin + 0.5f);
    const int skipped = drawn.begin - span.begin;
    sampleLine(*blit.source, limits, first - kHalfPixel, step, skipped, drawn.Count(), line.data());
    SoftenEnds(std::span(line).first(drawn.Count()), skipped, span.Count(), rim, first, step,
               reach);
    Finish(blit, line.data(), drawn, span.begin, y, TargetRow(drawn, y));
  }
}

const Pixel* Blitter::Colour(const Blit& blit, const Pixel* pixels, Span columns, int rowBegin,
                             int y) {
  const Paint& paint = blit.paint;
  const auto row = std::span(line).first(columns.Count());
  if (pixels != row.data()) std::copy_n(pixels, row.size(), row.data());

  // From the row's own beginning, step by step, as the whole row would be.
  Vec2 unit = blit.targetToUnit.Apply(Vec2{rowBegin + 0.5f, y + 0.5f});
  const Vec2 step = blit.targetToUnit.xAxis;
  for (int x = rowBegin; x < columns.begin; ++x) unit += step;
  if (paint.grey) std::ranges::transform(row, row.begin(), Greyed);
  if (paint.shine) AddShine(row, *paint.shine, unit, step);
  if (blit.sectorTurns) KeepSector(row, *blit.sectorTurns, unit, step);
  return row.data();
}

}  // namespace cw
