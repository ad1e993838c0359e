/*
 * Draws pictures, nine-slices, tiles, glyphs and fills through a Canvas into a bitmap and checks
 * the pixels that come out. The fixture gives a test a fresh black frame; SVG text registered
 * through its host is loaded as a Picture, drawn, and read back by screen points, whose y runs up
 * while the bitmap's rows run down. Drawings under a limit need an order of calls: LimitDrawing
 * begins one, the draw calls follow, and Finish ends it, so that what Finish makes can show in the
 * next drawing.
 */
#include "engine/render/canvas.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "engine/base/screen.h"
#include "engine/data/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/render/picture.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Pixels are written as alpha, red, green, blue from the highest byte down, which is why red and
// blue differ in where their FF stands.
constexpr Pixel kBlackPixel = 0xFF000000;
constexpr Pixel kWhitePixel = 0xFFFFFFFF;
constexpr Pixel kRedPixel = 0xFFFF0000;
constexpr Pixel kBluePixel = 0xFF0000FF;
// Half of the fixture's 750 by 1334 frame.
constexpr Vec2 kMiddle{375, 667};

class CanvasTest : public testing::Test {
 protected:
  CanvasTest() { canvas.Clear(kBlack); }

  // Wraps the shapes in a square SVG and loads it under a name not used before in the test, so two
  // calls with the same shapes still give separate pictures. The attributes go into the svg tag as
  // they are, for a viewBox or slice margins.
  PicturePtr Svg(std::string_view shapes, std::string_view attributes = "", int size = 40) {
    const std::string name = fmt::format("Drawn{}", ++pictures);
    host->assets.Overlay(
        name + ".svg",
        fmt::format(R"(<svg width="{0}" height="{0}" {1}>{2}</svg>)", size, attributes, shapes));
    return Picture::Load(name);
  }

  /// The pixel whose bottom left corner is a screen point.
  Pixel At(Vec2 point) const {
    // The last row is the bottom of the screen: y = 0 reads row 1333 and y = 1333 reads row 0.
    // Fractions are cut off, so a pixel's centre reads that same pixel; a point outside the frame
    // is not caught here.
    return frame.Row(frame.Height() - 1 - static_cast<int>(point.y))[static_cast<int>(point.x)];
  }

  // Steps in whole pixels from the lower left corner, with the upper and right edges left out, so
  // neighbouring rectangles share no pixels.
  std::set<Pixel> ColorsIn(const Rect& rect) const {
    std::set<Pixel> colors;
    for (int y = 0; y < rect.Height(); ++y) {
      for (int x = 0; x < rect.Width(); ++x) colors.insert(At(rect.min + Vec2{1.f * x, 1.f * y}));
    }
    return colors;
  }

  TestHost host;
  Bitmap frame{750, 1334};
  // Draws into the frame above, which must therefore be declared first; the tests read results
  // straight from that bitmap.
  Canvas canvas{frame};
  int pictures = 0;
};

constexpr std::string_view kWhiteSquare = R"(<rect width="40" height="40" fill="#fff"/>)";
constexpr std::string_view kRedOverBlue =
    R"(<rect width="40" height="40" fill="#00f"/><rect width="40" height="20" fill="#f00"/>)";

TEST_F(CanvasTest, APictureAtItsOwnSizeIsUprightAndCrispWhereverItLies) {
  // The place is off the pixel grid on purpose: 100.3 and 99.6 must both land on 100. SVG's y runs
  // down, so the red strip at its top must come out in the upper half, from 120 to 140.
  canvas.DrawPicture(*Svg(kRedOverBlue), Affine::Translation({100.3f, 99.6f}), {{}, {40, 40}});
  EXPECT_THAT(ColorsIn({{100, 120}, {140, 140}}), ElementsAre(kRedPixel));
  EXPECT_THAT(ColorsIn({{100, 100}, {140, 120}}), ElementsAre(kBluePixel));
  // Red, blue and the black around them; a blended edge would add a fourth colour.
  EXPECT_EQ(ColorsIn({{90, 90}, {150, 150}}).size(), 3);
}

TEST_F(CanvasTest, PartsSectorsAndTheClipCutExactly) {
  const PicturePtr white = Svg(kWhiteSquare);
  // A quarter of the width and half of the height of 40 leave 10 by 20 pixels from the lower left,
  // so (9, 19) is the last white one.
  canvas.DrawPicture(*white, {}, {{}, {40, 40}}, {}, {{0, 0}, {0.25f, 0.5f}});
  EXPECT_THAT((std::array{At({9, 19}), At({10, 19}), At({9, 20})}),
              ElementsAre(kWhitePixel, kBlackPixel, kBlackPixel));

  // The box's centre is (120, 20), and a quarter of the sector fills just the upper right part.
  canvas.DrawSector(*white, {}, {{100, 0}, {140, 40}}, 0.25f);
  EXPECT_THAT((std::array{At({130, 30}), At({130, 10}), At({110, 30})}),
              ElementsAre(kWhitePixel, kBlackPixel, kBlackPixel));

  // The clip ends before its far edge: 204 is drawn and 205 is not, though the tiles are asked to
  // cover the whole screen.
  canvas.SetClip({{200, 0}, {205, 5}});
  canvas.DrawTiled(*white, {}, Screen::Current().Bounds());
  EXPECT_THAT((std::array{At({204, 4}), At({205, 4}), At({204, 5}), At({199, 0})}),
              ElementsAre(kWhitePixel, kBlackPixel, kBlackPixel, kBlackPixel));
}

TEST_F(CanvasTest, TurnedPicturesHaveSmoothEdgesAndNoDarkFringe) {
  const Affine pose = Affine::Pose(kMiddle, 20, {1.7f, 1.7f});
  const Rect around = Rect::Around(kMiddle, {140, 140});
  canvas.DrawPicture(*Svg(kWhiteSquare), pose, Rect::Around({}, {40, 40}));
  EXPECT_GT(ColorsIn(around).size(), 50);

  // White on white makes a fringe visible: if the clear pixels around the circle lent their black
  // to the smoothed edge, some pixel would be darker than white.
  canvas.Clear(kWhite);
  canvas.DrawPicture(*Svg(R"(<circle cx="20" cy="20" r="15" fill="#fff"/>)"), pose,
                     Rect::Around({}, {40, 40}));
  EXPECT_THAT(ColorsIn(around), ElementsAre(kWhitePixel));
}

TEST_F(CanvasTest, ATranslucentNineSliceShowsNoSeams) {
  const PicturePtr sliced = Svg(kWhiteSquare, R"(data-slice="12 9 15 11")");
  // At half opacity a seam shows either way: parts that overlap come out lighter than the middle,
  // and a gap comes out darker.
  for (const float degrees : {0.f, 25.f, 90.f}) {
    for (const float scale : {1.f, 0.63f, 1.37f}) {
      canvas.Clear(kBlack);
      canvas.DrawSliced(*sliced, Affine::Pose(kMiddle, degrees, {scale, scale}),
                        Rect::Around({}, {201.5f, 133}), {kWhite.WithAlpha(0.5f)});
      // Takes each pixel's centre back into the box's own coordinates, so one test of what is
      // inside serves every angle and scale. The 196 by 128 area leaves out a rim of about 2.5
      // units, where softened edges rightly differ.
      const Affine back = Affine::Pose(kMiddle, degrees, {scale, scale}).Inverse();
      int odd = 0;
      for (int y = 500; y < 830; ++y) {
        for (int x = 210; x < 540; ++x) {
          const Vec2 point{x + 0.5f, y + 0.5f};
          const bool inside = Rect::Around({}, {196, 128}).Contains(back.Apply(point));
          if (inside && At(point) != At(kMiddle)) ++odd;
        }
      }
      EXPECT_EQ(odd, 0) << degrees << " degrees at " << scale;
    }
  }
}

TEST_F(CanvasTest, AGradientSpansItsShapeAtAnyScale) {
  const PicturePtr fade = Svg(R"svg(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#00f"/></linearGradient>
      <rect width="40" height="40" fill="url(#g)"/>)svg");
  canvas.DrawPicture(*fade, {}, {{}, {80, 80}});
  // The shape is drawn at twice its size, 80 high, so y = 40 is halfway and blue should be near
  // half of 255. A gradient left at the original size would miss this.
  EXPECT_NEAR(At({40, 40}) & 0xFF, 128, 8);
}

/// The pixels of two frames that differ by more than a few levels in any channel.
int CountDifferent(const Bitmap& one, const Bitmap& other) {
  constexpr int kLevels = 8;
  int count = 0;
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((one.Row(y)[x] >> shift) & 0xFF);
        const int b = static_cast<int>((other.Row(y)[x] >> shift) & 0xFF);
        if (std::abs(a - b) > kLevels) {
          ++count;
          // A pixel counts once, however many of its channels differ.
          break;
        }
      }
    }
  }
  return count;
}

TEST_F(CanvasTest, ALimitedDrawingMakesALargePictureABandAtATimeAsItWouldWhole) {
  constexpr std::string_view kArt = R"svg(<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#f00"/></radialGradient>
      <circle cx="20" cy="20" r="19" fill="url(#g)"/><path d="M3 30L37 4" stroke="#00f"/>)svg";
  // Ten times the size of the others, so that it takes several bands at a scale of 1.5.
  const PicturePtr whole = Svg(kArt, R"(viewBox="0 0 40 40")", 400);
  const PicturePtr banded = Svg(kArt, R"(viewBox="0 0 40 40")", 400);
  const Rect box{{}, {600, 600}};
  const Affine at = Affine::Translation({75, 300});
  canvas.DrawPicture(*whole, at, box);
  // A copy, since the frame is drawn over from here on.
  const Bitmap expected = frame;

  // With nothing left to spend, each drawing adds one band: there is nothing to show until the
  // last, and then the same picture as in one go. The rasteriser steps along a long edge in fixed
  // point, and a band starts it afresh, so the two may place such an edge a pixel or two apart.
  int drawings = 0;
  // The middle of the frame lies inside the box, so it stays black until the picture shows. The
  // bound of 100 ends the loop if it never does, and the comparison below then fails.
  do {
    canvas.Clear(kBlack);
    canvas.LimitDrawing(0, 0);
    canvas.DrawPicture(*banded, at, box);
    canvas.Finish();
    ++drawings;
  } while (At(kMiddle) == kBlackPixel && drawings < 100);
  EXPECT_GT(drawings, 3);
  // Edges only: a band out of place or lost would differ in tens of thousands of pixels.
  EXPECT_LT(CountDifferent(frame, expected), box.Width() * 8);

  // Meanwhile the size it has stands in for a larger one; a drawing with no limit waits for none.
  const Rect large{{}, {1200, 1200}};
  canvas.Clear(kBlack);
  canvas.LimitDrawing(0, 0);
  canvas.DrawPicture(*banded, at, large);
  EXPECT_NE(At(kMiddle), kBlackPixel);
  // A second canvas on the same frame, with no limit set on it, so both large pictures must be
  // made in full within the call. They are compared exactly, with no allowance for edges.
  Canvas unlimited(frame);
  unlimited.Clear(kBlack);
  unlimited.DrawPicture(*whole, at, large);
  const Bitmap wholeLarge = frame;
  unlimited.Clear(kBlack);
  unlimited.DrawPicture(*banded, at, large);
  EXPECT_EQ(frame, wholeLarge);
}

TEST_F(CanvasTest, ALimitedDrawingMakesNewPicturesOnceDrawnButANineSliceAtOnce) {
  const PicturePtr sliced = Svg(kWhiteSquare, R"(data-slice="12 9 15 11")");
  const PicturePtr plain = Svg(kRedOverBlue);
  const Affine elsewhere = Affine::Translation({100, 100});
  // Begins a new limited drawing and leaves it open, so that the caller decides when to call
  // Finish. The frame isn't cleared, but the pixel read, in the picture's red upper half, stays
  // black until the picture is first drawn.
  const auto drawPlain = [&](double seconds) {
    canvas.LimitDrawing(seconds, seconds);
    canvas.DrawPicture(*plain, elsewhere, Rect::Around({}, {40, 40}));
    return At({100, 110});
  };

  canvas.LimitDrawing(0, 0);
  canvas.DrawSliced(*sliced, Affine::Translation(kMiddle), Rect::Around({}, {200, 100}));
  EXPECT_EQ(At(kMiddle), kWhitePixel);
  // A new picture waits for the end of the drawing, and the nine-slice was this one's new picture.
  canvas.DrawPicture(*plain, elsewhere, Rect::Around({}, {40, 40}));
  EXPECT_EQ(At({100, 110}), kBlackPixel);
  const double sliceSeconds = canvas.RasterisedSeconds();
  EXPECT_GT(sliceSeconds, 0);
  canvas.Finish();
  // Equal to the last digit, because Finish made nothing more: the plain picture has to wait for
  // another drawing.
  EXPECT_EQ(canvas.RasterisedSeconds(), sliceSeconds);
  // With no time left, a drawing still makes one, for the next to show.
  EXPECT_EQ(drawPlain(0), kBlackPixel);
  canvas.Finish();
  EXPECT_GT(canvas.RasterisedSeconds(), 0);
  EXPECT_EQ(drawPlain(0), kRedPixel);
  canvas.Finish();
  // LimitDrawing sets the count back to zero, and nothing was left to make in this drawing.
  EXPECT_EQ(canvas.RasterisedSeconds(), 0);

  // At a new size the nine-slice it has stands in, and the new one is made once drawn.
  const Affine twice = Affine::Translation(kMiddle) * Affine::Scaling({2, 2});
  canvas.Clear(kBlack);
  canvas.LimitDrawing(0, 0);
  canvas.DrawSliced(*sliced, twice, Rect::Around({}, {200, 100}));
  EXPECT_EQ(At(kMiddle), kWhitePixel);
  EXPECT_EQ(At(kMiddle + Vec2{190, 0}), kWhitePixel);
  EXPECT_EQ(canvas.RasterisedSeconds(), 0);
  canvas.Finish();
  EXPECT_GT(canvas.RasterisedSeconds(), 0);
}

TEST_F(CanvasTest, PaintsColourThePicture) {
  const PicturePtr red = Svg(R"(<rect width="40" height="40" fill="#f00"/>)");
  // Clears to a violet first, so that each paint is judged alone and blending with what lies
  // beneath can be seen.
  const auto painted = [&](const Paint& paint) {
    canvas.Clear(Color::FromRgb(0x8000FF));
    canvas.DrawPicture(*red, {}, {{}, {40, 40}}, paint);
    return At({20, 20});
  };
  EXPECT_EQ(painted({.tint = Color::FromRgb(0x40FFFF)}), 0xFF400000);
  // Half red over the violet: red goes from 80 to C0, midway to FF, and blue falls from FF to 7F.
  EXPECT_EQ(painted({.tint = kWhite.WithAlpha(0.5f)}), 0xFFC0007F);
  // Adding red to 8000FF takes the red channel past its top, where it must stop at FF and not wrap
  // round.
  EXPECT_EQ(painted({.additive = true}), 0xFFFF00FF);
  const Pixel grey = painted({.grey = true});
  // Repeats the lowest byte in all three colour channels, so it holds for whatever grey comes out,
  // as long as the channels are equal.
  EXPECT_EQ(grey, kBlackPixel | (grey & 0xFF) * 0x010101);
  EXPECT_EQ(painted({.shine = 0}), kRedPixel);
  // Compared as one number: alpha and red must be FF, and green at least 80, so the shine has
  // whitened the middle by about half or more.
  EXPECT_GT(painted({.shine = 0.5f}), 0xFFFF8080);
}

TEST_F(CanvasTest, DegenerateTransformsDrawNothing) {
  // The margins take up the whole 40 pixels, leaving the slices no middle, which is one more edge
  // case for DrawSliced.
  const PicturePtr sliced = Svg(kWhiteSquare, R"(data-slice="20 20 20 20")");
  const float notANumber = std::numeric_limits<float>::quiet_NaN();
  for (const Affine& pose :
       {Affine::Scaling({0, 1}), Affine::Scaling({notANumber, 1}),
        Affine::Translation({notANumber, 0}), Affine::Translation({1e30f, 0})}) {
    const Rect box{{}, {40, 40}};
    canvas.DrawPicture(*sliced, pose, box);
    canvas.DrawSliced(*sliced, pose, box);
    canvas.DrawTiled(*sliced, pose, box);
    canvas.FillRect(pose, box, kWhite);
    canvas.DrawGlyph('A', 30, pose, {}, kWhite, 3);
  }
  EXPECT_THAT(ColorsIn({{}, {60, 60}}), ElementsAre(kBlackPixel));
}

TEST_F(CanvasTest, GlyphsOfBothFacesStandOnTheBaselineWithinTheirAdvance) {
  for (const char32_t character : {U'H', U'糕'}) {
    canvas.Clear(kBlack);
    // The red glyph goes first and reaches further out, by the 4 given; the white one then covers
    // its inside, and both colours must remain visible.
    canvas.DrawGlyph(character, 40, {}, {100, 100}, Color::FromRgb(0xFF0000), 4);
    canvas.DrawGlyph(character, 40, {}, {100, 100}, kWhite);
    const float end = 100 + Font::Default().Advance(character, 40);
    // A superset, since smoothed edges add shades between these colours.
    EXPECT_THAT(ColorsIn({{100, 100}, {end, 128}}),
                testing::IsSupersetOf({kWhitePixel, kRedPixel}));
    EXPECT_THAT(ColorsIn({{end + 6, 80}, {200, 160}}), ElementsAre(kBlackPixel));
    EXPECT_THAT(ColorsIn({{80, 60}, {200, 88}}), ElementsAre(kBlackPixel));
  }
}

TEST_F(CanvasTest, ABadPictureIsReportedOnceByName) {
  // Has to exist before the first load to catch its errors.
  const LogCapture log;
  host->assets.Overlay("Torn.svg", "<svg width='4' height='4'>\n<g></svg>");
  // Slice margins of 3 and 3 don't fit into a size of 4.
  host->assets.Overlay("Thick.svg", "<svg width='4' height='4' data-slice='3 0 3 0'/>");
  for (const char* name : {"Absent", "Torn", "Thick", "Absent", "Torn", ""}) {
    EXPECT_EQ(Picture::Load(name), nullptr) << name;
  }
  // Six loads give three errors, in the order of first use: the repeated names and the empty one
  // fail silently.
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Absent"), HasSubstr("Torn.svg: line 2"),
                                      HasSubstr("Thick.svg")));
}

TEST_F(CanvasTest, AHeldPictureOutlivesUnloadingAndDownloadsDecode) {
  const PicturePtr held = Svg(kRedOverBlue);
  // Only a weak pointer is kept, so the test itself doesn't hold this picture and UnloadUnused may
  // drop it.
  const std::weak_ptr<const Picture> unused = Svg(kWhiteSquare);
  Picture::UnloadUnused();
  EXPECT_TRUE(unused.expired());
  Picture::Unload(held->Name());
  // Drawn after its name was unloaded; the red found at the end comes from this drawing, by way of
  // the saved PNG.
  canvas.DrawPicture(*held, {}, Screen::Current().Bounds());

  const std::string file = host->FilesDirectory() + "/shot.png";
  ASSERT_TRUE(frame.SavePng(file));
  const PicturePtr download = Picture::FromBytes(*ReadFile(file));
  ASSERT_NE(download, nullptr);
  canvas.Clear(kBlack);
  canvas.DrawPicture(*download, {}, Screen::Current().Bounds());
  // Near the top of the frame, in the red half, so the decoded picture is also the right way up.
  EXPECT_EQ(At({5, 1300}), kRedPixel);
  EXPECT_EQ(Picture::FromBytes("<html>"), nullptr);
}

}  // namespace
}  // namespace cw
