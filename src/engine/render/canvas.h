#pragma once

#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/screen.h"
#include "engine/render/frame_history.h"
#include "engine/render/paint.h"
#include "engine/render/picture.h"

namespace cw {

/// The whole of a box, as a `part`: fractions of its size from the bottom left corner.
inline constexpr Rect kWholePart{{0, 0}, {1, 1}};

/// The pixel size that a glyph is rasterised at.
enum class GlyphFit {
  /// The size it is drawn at, so that it is crisp.
  kExact,
  /// One of a few sizes, at or above it, scaled down as it is drawn. For a text whose scale changes
  /// from one frame to the next, which would otherwise need new glyphs in every frame. Only a
  /// drawing that limits its rasterising takes it: any other is finished work, and exact.
  kStep,
};

/// What a frame is drawn on.
///
/// Each call takes a `box` in the caller's own design pixels, y up, and the `transform` from those
/// to screen points. The canvas alone knows how many display pixels that makes.
class Canvas {
 public:
  /// The screen, in design pixels, is stretched over all of `target`. Each call draws at once.
  explicit Canvas(Bitmap& target);
  /// Likewise, but nothing is drawn until `Finish`, and then only where the frame may differ from
  /// the last one that `history` drew. It begins from a clear frame.
  Canvas(Bitmap& target, FrameHistory& history);
  ~Canvas();

  /// Fills the whole screen, whatever the clip.
  void Clear(Color color);
  /// Draws what a canvas with a history was asked to, and gives the regions of the target that it
  /// drew. A canvas without one has drawn it all already, and gives nothing.
  std::vector<Rect> Finish();
  /// Lets this drawing spend about so many real seconds rasterising pictures that are new at their
  /// size. Past that they show at another size they have, or not yet, so that a window full of new
  /// pictures sharpens over a few frames rather than stalling one. Nine-slices are always exact,
  /// and what they cost counts all the same.
  void LimitRasterising(double seconds) { allowance = RasterAllowance{seconds}; }
  /// Nothing is drawn outside this rectangle of screen points; the screen's bounds lift the limit.
  void SetClip(const Rect& screenRect);
  const Rect& Clip() const { return clip; }

  void FillRect(const Affine& transform, const Rect& box, Color color);

  /// Stretches the picture over `box`, and shows `part` of it.
  void DrawPicture(const Picture& picture, const Affine& transform, const Rect& box,
                   const Paint& paint = {}, const Rect& part = kWholePart);
  /// Likewise, but the picture's borders keep their size; they shrink only if `box` is too small.
  void DrawSliced(const Picture& picture, const Affine& transform, const Rect& box,
                  const Paint& paint = {}, const Rect& part = kWholePart);
  /// Repeats the picture at its natural size, from the top left corner of `box`.
  void DrawTiled(const Picture& picture, const Affine& transform, const Rect& box,
                 const Paint& paint = {});
  /// Shows the sector that a clock's hand sweeps from twelve in `turns` (-1 to 1; negative runs
  /// anticlockwise).
  void DrawSector(const Picture& picture, const Affine& transform, const Rect& box, float turns,
                  const Paint& paint = {});

  /// Draws a character of `Font::Default()` with the pen on the baseline at `pen`. With `outline`
  /// it is that many design pixels fatter all round: draw a text's outlines first, then its fills.
  void DrawGlyph(char32_t character, float size, const Affine& transform, Vec2 pen, Color color,
                 float outline = 0, GlyphFit fit = GlyphFit::kExact);

 private:
  void DrawWhole(const Picture& picture, const Affine& transform, const Rect& box,
                 const Paint& paint, const Rect& part, std::optional<float> sectorTurns);
  /// Whether anything of the unit square would show.
  bool IsVisible(const Affine& unitToPixels) const;
  Rect PixelClip() const { return screenToPixels.Apply(clip); }
  /// Draws the blit at once, or keeps it for `Finish`.
  void Put(const Blit& blit, std::shared_ptr<const Bitmap> source);
  float DisplayScale() const { return screenToPixels.xAxis.x; }

  Bitmap& target;
  std::unique_ptr<Blitter> blitter;
  FrameHistory* history = nullptr;
  FrameDrawing drawing;
  Affine screenToPixels;
  Rect clip = Screen::Current().Bounds();
  std::optional<RasterAllowance> allowance;
};

}  // namespace cw
