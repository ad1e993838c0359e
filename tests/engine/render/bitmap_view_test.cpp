#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/blitter.h"
#include "engine/render/frame_history.h"
#include "engine/render/pixel_rows.h"

namespace cw {
namespace {

constexpr Pixel kBackground = 0xFF203040;
constexpr Pixel kUntouchable = 0x5A5A5A5A;
constexpr int kHeight = 5;
/// Pixels that lie between the rows of a view, and before its first; none follow its last, so
/// that the sanitizers see a step past it.
constexpr int kGap = 3;

/// A view of rows that end where the memory around them begins, as a window's own pixels do.
class ViewedRows {
 public:
  explicit ViewedRows(int width, int height = kHeight)
      : width(width),
        memory(kGap + (height - 1) * Stride() + width, kUntouchable),
        view(Bitmap::View(memory.data() + kGap, width, height, Stride())) {}

  Bitmap& View() { return view; }

  /// Whether every pixel around the rows holds what it held.
  testing::AssertionResult AroundIsUntouched() const {
    for (int at = 0; at < static_cast<int>(memory.size()); ++at) {
      const bool inRow = at >= kGap && (at - kGap) % Stride() < width;
      if (!inRow && memory[at] != kUntouchable) {
        return testing::AssertionFailure() << "pixel " << at << " of the memory changed";
      }
    }
    return testing::AssertionSuccess();
  }

 private:
  int Stride() const { return width + kGap; }

  int width;
  std::vector<Pixel> memory;
  Bitmap view;
};

/// A row of colours, some translucent, some clear.
Bitmap Colours(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Pixel alpha = (x + y) % 4 == 0 ? 0 : (x + 2 * y) % 3 == 0 ? 0x70 : 0xFF;
      bitmap.Row(y)[x] = alpha << 24 | ((x * 37 + y * 11) % 256 * alpha / 255) << 16 |
                         ((x * 13) % 256 * alpha / 255) << 8 | (y * 50 % 256 * alpha / 255);
    }
  }
  return bitmap;
}

/// The target's pixels, row by row, without what lies between them.
std::vector<Pixel> PixelsOf(const Bitmap& bitmap) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < bitmap.Height(); ++y) {
    pixels.insert(pixels.end(), bitmap.Row(y), bitmap.Row(y) + bitmap.Width());
  }
  return pixels;
}

TEST(BitmapViewTest, TheLoopsLayEachPixelOfARowAsAloneAndNothingPastIt) {
  // A pixel's value depends on it and its source alone, so laying a row at once must give what
  // laying it one pixel at a time does, however it ends within eight pixels.
  struct Loop {
    const char* name;
    void (*lay)(const Bitmap& source, Pixel tint, int count, Pixel* target);
  };
  const Loop loops[] = {
      {"fill",
       [](const Bitmap&, Pixel tint, int count, Pixel* target) { FillRow(tint, count, target); }},
      {"over", [](const Bitmap& source, Pixel tint, int count,
                  Pixel* target) { BlendOver(source.Row(0), tint, count, target); }},
      {"add", [](const Bitmap& source, Pixel tint, int count,
                 Pixel* target) { BlendAdd(source.Row(0), tint, count, target); }},
      {"mix over",
       [](const Bitmap& source, Pixel tint, int count, Pixel* target) {
         MixOver(source.Row(0), source.Row(1), 90, tint, count, target);
       }},
      {"mix add",
       [](const Bitmap& source, Pixel tint, int count, Pixel* target) {
         MixAdd(source.Row(0), source.Row(1), 170, tint, count, target);
       }},
  };
  for (const Pixel tint : {0xFFFFFFFFu, 0x80406080u}) {
    for (int width = 1; width <= 19; ++width) {
      const Bitmap source = Colours(width, 2);
      const Bitmap below = Colours(width + 3, kHeight);
      for (const auto& [name, lay] : loops) {
        SCOPED_TRACE(testing::Message() << name << ", " << width << " wide, tint " << tint);
        ViewedRows rows(width);
        Bitmap oneByOne(width, kHeight);
        for (int y = 0; y < kHeight; ++y) {
          std::copy_n(below.Row(y) + 3, width, rows.View().Row(y));
          std::copy_n(below.Row(y) + 3, width, oneByOne.Row(y));
        }
        // The last row too, whose end is the end of the memory.
        for (const int y : {0, kHeight - 1}) {
          lay(source, tint, width, rows.View().Row(y));
          for (int x = 0; x < width; ++x) {
            Bitmap single(1, 2);
            single.Row(0)[0] = source.Row(0)[x];
            single.Row(1)[0] = source.Row(1)[x];
            lay(single, tint, 1, oneByOne.Row(y) + x);
          }
        }
        EXPECT_EQ(PixelsOf(rows.View()), PixelsOf(oneByOne));
        EXPECT_TRUE(rows.AroundIsUntouched());
      }
    }
  }
}

TEST(BitmapViewTest, BlitsDrawnOnAViewAreThoseDrawnOnABitmap) {
  const Bitmap source = Colours(6, 5);
  const Rect area{{}, source.Size()};
  struct Case {
    const char* name;
    Affine toTarget;
    Paint paint;
  };
  // Each reaches past the target's right edge, so that its rows end with the target's.
  const Case cases[] = {
      {"one to one", Affine::Translation({2, 0})},
      {"stretched", Affine::Translation({-1.3f, -0.6f}) * Affine::Scaling({3.7f, 1.4f})},
      {"mirrored", Affine::Translation({25, -1}) * Affine::Scaling({-4.1f, 1.3f})},
      {"turned", Affine::Pose({8, 2}, 17, {3.1f, 1.2f})},
      {"grey, additive", Affine::Scaling({3.5f, 1.1f}), {kWhite, true, true}},
  };
  for (int width = 9; width <= 16; ++width) {
    SCOPED_TRACE(testing::Message() << width << " wide");
    const Rect clip{{}, {static_cast<float>(width), kHeight}};
    for (const auto& [name, toTarget, paint] : cases) {
      SCOPED_TRACE(name);
      const Blit blit{&source, area, area, toTarget, paint};
      ViewedRows rows(width);
      rows.View().Fill(kBackground);
      Blitter(rows.View()).Draw(blit, clip);
      Bitmap expected(width, kHeight);
      expected.Fill(kBackground);
      Blitter(expected).Draw(blit, clip);
      EXPECT_EQ(PixelsOf(rows.View()), PixelsOf(expected));
      EXPECT_TRUE(rows.AroundIsUntouched());
    }
  }
}

TEST(BitmapViewTest, AFrameDrawnInPartsOnAViewIsTheWholeFrame) {
  // A picture behind it all and one at the left that stay, and a small one that moves down the
  // right edge: the history fills, copies the layers it keeps and draws only within the view's
  // rows, and the regions at the edge end within eight pixels.
  constexpr int kSide = 48;
  const auto back = std::make_shared<Bitmap>(Colours(7, 6));
  const auto mover = std::make_shared<Bitmap>(Colours(5, 4));
  const Rect backArea{{}, back->Size()};
  const Rect moverArea{{}, mover->Size()};
  for (int width = kSide; width < kSide + 8; ++width) {
    SCOPED_TRACE(testing::Message() << width << " wide");
    ViewedRows rows(width, kSide);
    const Rect clip{{}, {static_cast<float>(width), kSide}};
    FrameHistory history;
    std::vector<float> areas;
    for (int frame = 0; frame < 5; ++frame) {
      const Blit blits[] = {
          {back.get(), backArea, backArea, Affine::Scaling({width / 6.5f, kSide / 5.5f})},
          {back.get(), backArea, backArea, Affine::Pose({9, 20}, 30, {1.5f, 1.5f})},
          {mover.get(), moverArea, moverArea,
           Affine::Translation({static_cast<float>(width) - 3.6f, 4.f + 7.3f * frame})},
      };
      FrameDrawing drawing{.background = kBackground};
      for (const Blit& blit : blits) {
        drawing.blits.push_back({blit, clip, Blitter(rows.View()).Extent(blit, clip),
                                 blit.source == back.get() ? back : mover});
      }
      float area = 0;
      for (const Rect& region : history.Compose(rows.View(), std::move(drawing))) {
        area += region.Width() * region.Height();
      }
      areas.push_back(area);
      Bitmap whole(width, kSide);
      history.DrawWhole(whole);
      EXPECT_EQ(PixelsOf(rows.View()), PixelsOf(whole)) << "frame " << frame;
      EXPECT_TRUE(rows.AroundIsUntouched()) << "frame " << frame;
    }
    // Drawn whole at first, and in parts after.
    EXPECT_EQ(areas.front(), clip.Width() * clip.Height());
    EXPECT_LT(areas.back(), clip.Width() * clip.Height() / 4);
  }
}

}  // namespace
}  // namespace cw
