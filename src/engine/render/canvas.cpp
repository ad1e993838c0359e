#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/blitter.h"
#include "engine/render/font.h"
#include "engine/render/glyph_image.h"
#include "engine/render/picture.h"
#include "engine/render/raster_cache.h"

namespace cw {
namespace {

constexpr float kLargestGlyph = 512;
constexpr float kThickestOutline = 32;
constexpr float kGlyphShifts = 3;

/// Maps the unit square onto `box`.
constexpr Affine UnitTo(const Rect& box) { return {{box.Width(), 0}, {0, box.Height()}, box.min}; }

/// Maps pixels, counted from the top left, onto a box whose y runs up.
constexpr Affine Fit(const Rect& pixels, const Rect& box) {
  const Vec2 scale{box.Width() / pixels.Width(), -box.Height() / pixels.Height()};
  return {{scale.x, 0}, {0, scale.y}, Vec2{box.min.x, box.max.y} - pixels.min * scale};
}

using Seconds = std::chrono::duration<double>;

float RoundTo(float value, float step) { return std::floor(value / step + 0.5f) * step; }

/// The least of the sizes, four to each doubling, that is at least `wanted`: a text that grows or
/// shrinks meets a new one only every fifth of its size.
float GlyphStep(float wanted) {
  constexpr float kStepsInDoubling = 4;
  return std::exp2(std::ceil(std::log2(wanted) * kStepsInDoubling - 0.001f) / kStepsInDoubling);
}

Vec2 Rounded(Vec2 point) { return {RoundTo(point.x, 1), RoundTo(point.y, 1)}; }

/// The scale to rasterise at, for a picture that is drawn at `wanted`. There are only a few, so
/// that a tween does not ask for new pixels in every frame; the display's own scale is one of them.
float RasterScale(Vec2 wanted, float display) {
  constexpr float kTolerableBlowUp = 1.11f;
  constexpr std::array kSteps{0.125f, 0.25f, 0.35f, 0.5f, 0.7f, 1.f, 1.4f, 2.f, 2.8f, 4.f};
  const float least = std::min(wanted.x, wanted.y) / display;
  // A thin picture stretched far one way is not worth its pixels the other way.
  const float need = std::min(std::max(wanted.x, wanted.y) / display, std::max(2 * least, 1.f));
  const auto* step = std::lower_bound(kSteps.begin(), kSteps.end() - 1, need / kTolerableBlowUp);
  return *step * display;
}

/// Puts an upright bitmap that is drawn within a pixel of its own size exactly on the pixels.
void SnapIfUnscaled(Affine& toPixels, Vec2 size) {
  const Vec2 error = toPixels.AxisLengths() * size - size;
  if (!IsUpright(toPixels) || std::abs(error.x) >= 1 || std::abs(error.y) >= 1) return;
  toPixels = {{std::copysign(1.f, toPixels.xAxis.x), 0},
              {0, std::copysign(1.f, toPixels.yAxis.y)},
              Rounded(toPixels.origin)};
}

/// Moves the corners of a unit square to whole pixels, if it is upright or lies on its side.
void SnapCorners(Affine& unitToPixels) {
  const Vec2 from = Rounded(unitToPixels.origin);
  const Vec2 size = Rounded(unitToPixels.Apply(Vec2{1, 1})) - from;
  if (IsUpright(unitToPixels)) {
    unitToPixels = {{size.x, 0}, {0, size.y}, from};
  } else if (IsUpright({unitToPixels.yAxis, unitToPixels.xAxis})) {
    unitToPixels = {{0, size.y}, {size.x, 0}, from};
  }
}

/// Where a nine-slice is cut along one axis: in the raster, and as fractions of the box.
struct Cuts {
  std::array<float, 4> raster;
  std::array<float, 4> box;
};

/// `near` and `far` are the borders in design pixels; the other lengths are all in pixels.
Cuts Cut(float near, float far, float rasterLength, float rasterScale, float length, float scale) {
  // Some of the middle is kept even if the borders meet, or there would be nothing to stretch.
  const float nearEnd = std::min(RoundTo(near * rasterScale, 1), rasterLength - 1);
  const float farStart = std::max(rasterLength - RoundTo(far * rasterScale, 1), nearEnd + 1);
  const Vec2 drawn = Rounded(Vec2{near, far} * scale);
  const Vec2 share = drawn / std::max(length, drawn.x + drawn.y);
  return {{0, nearEnd, farStart, rasterLength}, {0, share.x, 1 - share.y, 1}};
}

/// The pixels of `area` that show `part` of the unit square, when `area` fills `cell` of it.
Rect Shown(const Rect& area, const Rect& cell, const Rect& part) {
  const Rect kept = cell.Intersection(part);
  if (kept == cell) return area;
  return kept.IsEmpty() ? Rect{} : Fit(area, cell).Inverse().Apply(kept).Intersection(area);
}

/// What a filled rectangle stretches: one for every canvas, so that the blit of a rectangle that
/// stays as it was is the same from frame to frame.
const std::shared_ptr<const Bitmap>& White() {
  static const std::shared_ptr<const Bitmap> white = [] {
    auto made = std::make_shared<Bitmap>(1, 1);
    made->Fill(ToPixel(kWhite));
    return made;
  }();
  return white;
}

}  // namespace

Canvas::Canvas(Bitmap& target)
    : target(target),
      blitter(std::make_unique<Blitter>(target)),
      screenToPixels(Fit({{}, target.Size()}, Screen::Current().Bounds()).Inverse()) {
  RasterCache::Current().FitBudgetTo(target);
}

Canvas::Canvas(Bitmap& target, FrameHistory& history) : Canvas(target) {
  this->history = &history;
  // A frame has about as many blits as the one before.
  drawing.blits.reserve(history.BlitCount());
}

Canvas::~Canvas() = default;

void Canvas::Clear(Color color) {
  const Pixel pixel = ToPixel(color.WithAlpha(1));
  if (history == nullptr) {
    target.Fill(pixel);
  } else {
    drawing.background = pixel;
    drawing.blits.clear();
  }
}

void Canvas::LimitDrawing(double seconds, double mostRasterising) {
  limit = Limit{.start = std::chrono::steady_clock::now(),
                .seconds = seconds,
                .mostRasterising = mostRasterising};
}

std::vector<Rect> Canvas::Finish() {
  std::vector<Rect> drawn;
  if (history != nullptr) drawn = history->Compose(target, std::exchange(drawing, {}));
  if (limit) RasteriseWanted();
  return drawn;
}

void Canvas::RasteriseWanted() {
  const auto start = std::chrono::steady_clock::now();
  RasterAllowance allowance{std::min(limit->seconds - Seconds(start - limit->start).count(),
                                     limit->mostRasterising - limit->rasterised)};
  allowance.isSpent = limit->hasRasterised && allowance.seconds <= 0;
  const auto wanted = std::exchange(limit->wanted, {});
  if (wanted.empty() || allowance.isSpent) return;
  for (const auto& [picture, scale] : wanted) {
    if (allowance.isSpent) break;
    picture->Raster(scale, &allowance);
  }
  limit->rasterised += Seconds(std::chrono::steady_clock::now() - start).count();
}

std::shared_ptr<const Bitmap> Canvas::RasterOf(const Picture& picture, float rasterScale,
                                               bool mustShow) {
  if (!limit) return picture.Raster(rasterScale);
  if (auto cached = picture.Cached(rasterScale)) return cached;
  auto standIn = picture.Largest();
  if (standIn || !mustShow) {
    // What stands in now is not what the same calls draw once the picture is made.
    if (recording != nullptr) recording->made.reset();
    if (auto held = picture.weak_from_this().lock()) limit->wanted.emplace_back(held, rasterScale);
    return standIn;
  }
  const auto start = std::chrono::steady_clock::now();
  auto made = picture.Raster(rasterScale);
  limit->hasRasterised = true;
  limit->rasterised += Seconds(std::chrono::steady_clock::now() - start).count();
  return made;
}

bool Canvas::Record(CanvasRecording& into) {
  if (history == nullptr) return false;
  recording = &into;
  recording->made = {screenToPixels, clip, limit.has_value()};
  recording->blits.clear();
  return true;
}

bool Canvas::Replay(const CanvasRecording& recorded) {
  if (history == nullptr ||
      recorded.made != CanvasRecording::Made{screenToPixels, clip, limit.has_value()}) {
    return false;
  }
  // The same blits on the same clip reach the same pixels.
  drawing.blits.insert(drawing.blits.end(), recorded.blits.begin(), recorded.blits.end());
  return true;
}

void Canvas::Put(const Blit& blit, std::shared_ptr<const Bitmap> source) {
  if (history == nullptr) return blitter->Draw(blit, PixelClip());
  const Rect& clip = PixelClip();
  const Rect reach = blitter->Extent(blit, clip);
  if (reach.IsEmpty()) return;
  drawing.blits.push_back({blit, clip, reach, std::move(source)});
  if (recording != nullptr) recording->blits.push_back(drawing.blits.back());
}

void Canvas::SetClip(const Rect& screenRect) {
  // Most drawables share the clip of the one before.
  if (screenRect == clip) return;
  clip = screenRect;
  pixelClip = screenToPixels.Apply(clip);
}

bool Canvas::IsVisible(const Affine& unitToPixels) const {
  return !clip.IsEmpty() && std::isnormal(unitToPixels.Determinant()) &&
         unitToPixels.Apply(kWholePart).Overlaps(PixelClip());
}

void Canvas::FillRect(const Affine& transform, const Rect& box, Color color) {
  const Affine unitToPixels = screenToPixels * transform * UnitTo(box);
  if (!IsVisible(unitToPixels)) return;
  Put({White().get(), kWholePart, kWholePart, unitToPixels, {color}}, White());
}

void Canvas::DrawPicture(const Picture& picture, const Affine& transform, const Rect& box,
                         const Paint& paint, const Rect& part) {
  DrawWhole(picture, transform, box, paint, part, std::nullopt);
}

void Canvas::DrawSector(const Picture& picture, const Affine& transform, const Rect& box,
                        float turns, const Paint& paint) {
  if (turns == 0) return;
  DrawWhole(picture, transform, box, paint, kWholePart,
            std::abs(turns) < 1 ? std::optional(turns) : std::nullopt);
}

void Canvas::DrawWhole(const Picture& picture, const Affine& transform, const Rect& box,
                       const Paint& paint, const Rect& part, std::optional<float> sectorTurns) {
  const Affine unitToPixels = screenToPixels * transform * UnitTo(box);
  if (paint.tint.a <= 0 || !IsVisible(unitToPixels)) return;
  const Vec2 length = unitToPixels.AxisLengths();
  const Vec2 scale{length.x / picture.Size().x, length.y / picture.Size().y};
  auto raster = RasterOf(picture, RasterScale(scale, DisplayScale()), false);
  if (!raster) return;

  const Rect area{{}, raster->Size()};
  Affine toPixels = unitToPixels * Fit(area, kWholePart);
  if (!paint.subpixel) SnapIfUnscaled(toPixels, area.max);
  const Bitmap* source = raster.get();
  Put({source, area, Shown(area, kWholePart, part), toPixels, paint, unitToPixels.Inverse(),
       sectorTurns},
      std::move(raster));
}

void Canvas::DrawSliced(const Picture& picture, const Affine& transform, const Rect& box,
                        const Paint& paint, const Rect& part) {
  if (!picture.IsSliced()) return DrawPicture(picture, transform, box, paint, part);
  Affine unitToPixels = screenToPixels * transform * UnitTo(box);
  SnapCorners(unitToPixels);
  if (paint.tint.a <= 0 || !IsVisible(unitToPixels)) return;
  const Vec2 scale = (screenToPixels * transform).AxisLengths();
  const float rasterScale = RasterScale(scale, DisplayScale());
  const auto raster = RasterOf(picture, rasterScale, true);

  const Borders& borders = picture.Slice();
  const Vec2 length = unitToPixels.AxisLengths();
  const Vec2 size = raster->Size();
  // Another size of it, standing in for one not made yet, is cut at its own scale.
  const bool isExact = raster == picture.Cached(rasterScale);
  const Vec2 cutScale = isExact ? Vec2{rasterScale, rasterScale}
                                : Vec2{size.x / picture.Size().x, size.y / picture.Size().y};
  const Cuts x = Cut(borders.left, borders.right, size.x, cutScale.x, length.x, scale.x);
  const Cuts y = Cut(borders.top, borders.bottom, size.y, cutScale.y, length.y, scale.y);
  Blit blit{raster.get(), {}, {}, {}, paint, unitToPixels.Inverse()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{x.box[column], 1 - y.box[row + 1]}, {x.box[column + 1], 1 - y.box[row]}};
      blit.area = {{x.raster[column], y.raster[row]}, {x.raster[column + 1], y.raster[row + 1]}};
      if (cell.IsEmpty() || blit.area.IsEmpty()) continue;
      blit.seams = {cell.min.x > 0, cell.max.y < 1, cell.max.x<1, cell.min.y> 0};
      blit.shown = Shown(blit.area, cell, part);
      blit.sourceToTarget = unitToPixels * Fit(blit.area, cell);
      Put(blit, raster);
    }
  }
}

void Canvas::DrawTiled(const Picture& picture, const Affine& transform, const Rect& box,
                       const Paint& paint) {
  const Vec2 tile = picture.Size();
  const Rect seen = transform.Inverse().Apply(clip).Intersection(box);
  if (seen.IsEmpty()) return;
  const int firstRow = static_cast<int>((box.max.y - seen.max.y) / tile.y);
  const int firstColumn = static_cast<int>((seen.min.x - box.min.x) / tile.x);
  for (int row = firstRow; box.max.y - row * tile.y > seen.min.y; ++row) {
    for (int column = firstColumn; box.min.x + column * tile.x < seen.max.x; ++column) {
      const Rect cell{{box.min.x + column * tile.x, box.max.y - (row + 1) * tile.y},
                      {box.min.x + (column + 1) * tile.x, box.max.y - row * tile.y}};
      DrawPicture(picture, transform, cell, paint, UnitTo(cell).Inverse().Apply(box));
    }
  }
}

void Canvas::DrawGlyph(char32_t character, float size, const Affine& transform, Vec2 pen,
                       Color color, float outline, GlyphFit fit) {
  const Affine toPixels = screenToPixels * transform * Affine::Translation(pen);
  const float reach = size * 1.25f + outline;
  if (color.a <= 0 || !IsVisible(toPixels * UnitTo({{-reach, -reach}, {reach, reach}}))) return;

  const Vec2 scale = toPixels.AxisLengths();
  const float wanted = size * std::max(scale.x, scale.y);
  const bool isStepped = fit == GlyphFit::kStep && limit.has_value();
  const float pixelSize =
      std::clamp(isStepped ? GlyphStep(wanted) : RoundTo(wanted, 0.5f), 1.f, kLargestGlyph);
  const float zoom = pixelSize / size;
  Affine imageToPixels = toPixels * Affine::Scaling({1 / zoom, -1 / zoom});
  float shift = 0;
  if (!isStepped && IsUpright(toPixels) && toPixels.xAxis.x > 0 && toPixels.yAxis.y < 0 &&
      std::abs(size * std::min(scale.x, scale.y) - pixelSize) <= 0.5f && wanted < kLargestGlyph) {
    const float shifts = RoundTo(toPixels.origin.x * kGlyphShifts, 1);
    const float left = std::floor(shifts / kGlyphShifts);
    shift = shifts / kGlyphShifts - left;
    imageToPixels = Affine::Translation({left, RoundTo(toPixels.origin.y, 1)});
  }

  const float thickness = std::clamp(RoundTo(outline * zoom, 0.25f), 0.f, kThickestOutline);
  auto image =
      Font::Default().Image(character, {pixelSize, shift, thickness, thickness > 0 && color.a < 1});
  const Bitmap* bitmap = &image->bitmap;
  const Rect area{{}, bitmap->Size()};
  const Vec2 offset = image->offset;
  Put({bitmap, area, area, imageToPixels * Affine::Translation(offset), {color}},
      {std::move(image), bitmap});
}

}  // namespace cw
