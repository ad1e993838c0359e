#pragma once

#include <string_view>

#include "engine/render/canvas.h"
#include "engine/render/paint.h"
#include "engine/render/picture.h"
#include "engine/scene/drawable.h"

namespace cw {

/// Shows a picture in the object's rectangle. An object that was given no size takes the natural
/// size of each picture it shows.
class Sprite : public Drawable {
 public:
  enum class Mode {
    /// A nine-slice picture covers the rectangle; any other fits into it and keeps its shape.
    Fit,
    Stretch,
    Tile,
    /// Fills the rectangle and keeps its shape: what overhangs, at two opposite sides, is cut off.
    /// For a backdrop that must cover a screen of any shape.
    Cover,
  };

  /// The way the picture grows with its fill amount.
  enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

  const PicturePtr& GetPicture() const { return picture; }
  /// Empty without a picture.
  std::string_view PictureName() const;
  /// By bare name or resource path; an empty name shows nothing.
  void SetPicture(std::string_view name);
  void SetPicture(PicturePtr value);

  /// Gives the object the picture's natural size.
  void SetNativeSize();
  /// Gives the object the largest size of the picture's shape that `box` holds.
  void FitInto(Vec2 box);
  void SetMode(Mode value) { mode = value; }

  float FillAmount() const { return fillAmount; }
  /// Clamped to 0..1. A nine-slice picture shortens and keeps its ends; any other is cut off.
  void SetFillAmount(float amount);
  Fill FillDirection() const { return fill; }
  void SetFillDirection(Fill value) { fill = value; }

  void Bind(Binder& bind) override;
  void Draw(Canvas& canvas, const DrawState& state) override;

 private:
  Rect Box() const;

  PicturePtr picture;
  /// The size that this sprite last gave an object that had none of its own.
  Vec2 adoptedSize;
  Mode mode = Mode::Fit;
  Fill fill = Fill::Right;
  float fillAmount = 1;
  bool additive = false;

  /// All that a drawing of the picture is made with.
  struct DrawnWith {
    PicturePtr picture;
    Affine toScreen;
    Rect box;
    Paint paint;
    Mode mode = Mode::Fit;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    bool operator==(const DrawnWith&) const = default;
  };
  KeptDrawing<DrawnWith> drawn;
};

}  // namespace cw
