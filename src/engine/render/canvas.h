#pragma once

#include <chrono>
#include <concepts>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

/// The blits that some calls of a canvas made, so that a drawable whose calls stay the same from
/// frame to frame can put them again without working them out anew.
class CanvasRecording {
 private:
  friend class Canvas;

  /// What the blits depend on besides the calls.
  struct Made {
    Affine screenToPixels;
    Rect clip;
    bool isLimited = false;
    bool operator==(const Made&) const = default;
  };

  std::optional<Made> made;
  /// As the frame keeps them, with the pixels each reaches on that clip.
  std::vector<FrameBlit> blits;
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
  /// Lets this drawing take about `seconds` of real time, from the canvas's making to the end of
  /// `Finish`. A picture that is new at its size is not made while the frame is drawn: it shows at
  /// another size it has, or not yet, and once the frame is composed `Finish` makes the new ones
  /// for as long as is left, but no more than `mostRasterising`, and always one band. So a window
  /// full of new pictures sharpens over a few frames rather than stalling one, and a frame that is
  /// costly to compose, such as one of a window fading in over others, leaves its pictures to the
  /// cheaper frames after it. A new nine-slice likewise shows at another size it has, cut at that
  /// size's scale; one that has none is made at once, and what that costs counts all the same.
  void LimitDrawing(double seconds, double mostRasterising);
  /// What the drawing has spent on new pictures.
  double RasterisedSeconds() const { return limit ? limit->rasterised : 0; }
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

  /// Keeps the blits of the calls that follow, until `StopRecording`: they depend only on what the
  /// calls are given and on the canvas's size, clip and limit. A call that shows a picture at a
  /// stand-in size, or not yet, keeps nothing that can be put again, since it is drawn otherwise
  /// once the picture is made. Only a canvas with a history records, and replays: one without,
  /// such as a shot's, draws every call anew, leaves the recording as it was, and gives false.
  bool Record(CanvasRecording& into);
  void StopRecording() { recording = nullptr; }
  /// Puts the recorded blits again, if they were made on a canvas of this size with this clip and
  /// limit; otherwise draws nothing, and gives false.
  bool Replay(const CanvasRecording& recorded);

  /// Draws a character of `Font::Default()` with the pen on the baseline at `pen`. With `outline`
  /// it is that many design pixels fatter all round: draw a text's outlines first, then its fills.
  void DrawGlyph(char32_t character, float size, const Affine& transform, Vec2 pen, Color color,
                 float outline = 0, GlyphFit fit = GlyphFit::kExact);

 private:
  void DrawWhole(const Picture& picture, const Affine& transform, const Rect& box,
                 const Paint& paint, const Rect& part, std::optional<float> sectorTurns);
  /// Whether anything of the unit square would show.
  bool IsVisible(const Affine& unitToPixels) const;
  const Rect& PixelClip() const { return pixelClip; }
  /// Draws the blit at once, or keeps it for `Finish`.
  void Put(const Blit& blit, std::shared_ptr<const Bitmap> source);
  /// The picture's pixels at `rasterScale`. A limited drawing makes none while it draws: it asks
  /// for them once it is composed, and has the largest the picture has meanwhile, if any, which
  /// may be none unless it `mustShow`; then they are made at once.
  std::shared_ptr<const Bitmap> RasterOf(const Picture& picture, float rasterScale, bool mustShow);
  /// Makes the pictures that the drawing lacked, in the time it has left.
  void RasteriseWanted();
  float DisplayScale() const { return screenToPixels.xAxis.x; }

  Bitmap& target;
  std::unique_ptr<Blitter> blitter;
  FrameHistory* history = nullptr;
  FrameDrawing drawing;
  Affine screenToPixels;
  Rect clip = Screen::Current().Bounds();
  /// The clip in target pixels.
  Rect pixelClip = screenToPixels.Apply(clip);
  /// A drawing that limits its time.
  struct Limit {
    std::chrono::steady_clock::time_point start;
    double seconds = 0;
    double mostRasterising = 0;
    /// Whether a nine-slice was made while drawing, which takes the place of the one band.
    bool hasRasterised = false;
    /// Pictures new at a scale, in the order drawn.
    std::vector<std::pair<PicturePtr, float>> wanted;
    /// Seconds spent on new pictures and nine-slices.
    double rasterised = 0;
  };
  std::optional<Limit> limit;
  CanvasRecording* recording = nullptr;
};

/// What a drawable drew last: the blits of its calls, with `Key`, all that it gave them.
template <class Key>
class KeptDrawing {
 public:
  /// Puts the blits drawn last again when `key` and the canvas are as they were; otherwise runs
  /// `calls`, which draw on `canvas`, and keeps the blits they make.
  template <std::invocable Calls>
  void Draw(Canvas& canvas, Key key, Calls&& calls) {
    if (key == drawnWith && canvas.Replay(recording)) return;
    const bool records = canvas.Record(recording);
    std::forward<Calls>(calls)();
    canvas.StopRecording();
    if (records) drawnWith = std::move(key);
  }

 private:
  std::optional<Key> drawnWith;
  CanvasRecording recording;
};

}  // namespace cw
