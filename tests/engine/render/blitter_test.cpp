#include "engine/render/blitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/pixel_rows.h"

namespace cw {
namespace {

constexpr int kInkSide = 7;

/// A few colours, some translucent, with `margin` clear pixels all round.
Bitmap Ink(int margin) {
  Bitmap bitmap(kInkSide + 2 * margin, kInkSide + 2 * margin);
  for (int y = 0; y < kInkSide; ++y) {
    for (int x = 0; x < kInkSide; ++x) {
      const Pixel alpha = (x + y) % 3 == 0 ? 0x80 : 0xFF;
      bitmap.Row(margin + y)[margin + x] = alpha << 24 | (x * 30 * alpha / 255) << 8;
    }
  }
  return bitmap;
}

Bitmap Drawn(const Bitmap& source, int margin, const Affine& inkToTarget) {
  Bitmap target(64, 64);
  target.Fill(0xFF203040);
  const Rect whole{{}, source.Size()};
  const Affine toTarget =
      inkToTarget * Affine::Translation(-Vec2{1, 1} * static_cast<float>(margin));
  Blitter(target).Draw({&source, whole, whole, toTarget}, {{}, target.Size()});
  return target;
}

/// Over all pixels and channels, of bitmaps of one size.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](const Bitmap& bitmap) {
          return static_cast<int>(bitmap.Row(y)[x] >> shift & 0xFF);
        };
        largest = std::max(largest, std::abs(channel(a) - channel(b)));
      }
    }
  }
  return largest;
}

TEST(BlitterTest, AClearMarginIsLeftOutWithoutChangingWhatIsDrawn) {
  // Four pixels are margin enough for the filter and for the smoothed edges of a turned picture,
  // at these scales. A faint dot in two corners keeps it from being left out.
  constexpr int kNarrow = 4;
  constexpr int kWide = 20;
  // The dots, and the two inks' different places in their bitmaps, are worth a shade at most.
  constexpr int kRounding = 1;
  Bitmap narrow = Ink(kNarrow);
  narrow.Row(0)[0] = narrow.Row(narrow.Height() - 1)[narrow.Width() - 1] = 1;
  ASSERT_EQ(narrow.Ink(), (Rect{{}, narrow.Size()}));
  const Bitmap wide = Ink(kWide);
  EXPECT_EQ(wide.Ink(), (Rect{{kWide, kWide}, {kWide + kInkSide, kWide + kInkSide}}));

  const Vec2 middle{30.3f, 29.6f};
  const Affine poses[] = {
      Affine::Translation(middle),
      Affine::Pose(middle, 0, {1.7f, 2.2f}),
      Affine::Pose(middle, 0, {-1.3f, 1.3f}),
      Affine::Pose(middle, 30, {1, 1}),
      Affine::Pose(middle, 115, {2.3f, 1.6f}),
  };
  for (const Affine& pose : poses) {
    const Bitmap expected = Drawn(narrow, kNarrow, pose);
    EXPECT_NE(expected, Drawn(Bitmap(1, 1), 0, pose)) << "nothing was drawn";
    EXPECT_LE(LargestDifference(Drawn(wide, kWide, pose), expected), kRounding)
        << pose.xAxis.x << " " << pose.xAxis.y << " " << pose.yAxis.x << " " << pose.yAxis.y;
  }
}

TEST(BlitterTest, InkFollowsChangesAndAClearBitmapDrawsNothing) {
  Bitmap bitmap(5, 4);
  EXPECT_TRUE(bitmap.Ink().IsEmpty());
  const Bitmap untouched = Drawn(Bitmap(1, 1), 0, {});
  EXPECT_EQ(Drawn(bitmap, 0, Affine::Pose({20, 20}, 40, {3, 3})), untouched);

  bitmap.Row(2)[3] = 0x40000000;
  EXPECT_EQ(bitmap.Ink(), (Rect{{3, 2}, {4, 3}}));
  bitmap.Fill(0xFFFFFFFF);
  EXPECT_EQ(bitmap.Ink(), (Rect{{0, 0}, {5, 4}}));
}

TEST(BlitterTest, ABlitDrawnSquareBySquareGivesThePixelsOfDrawingItWhole) {
  const Bitmap source = Ink(2);
  const Rect area{{}, source.Size()};
  const Affine turned = Affine::Pose({30, 8}, 23, {4.3f, 3.1f});
  const Affine stretched = Affine::Translation({3.3f, 5.7f}) * Affine::Scaling({5.1f, 4.6f});
  // Nearly one to one, so that a short row would copy pixels where the whole one filters them.
  const Affine almostOne = Affine::Translation({20.002f, 30}) * Affine::Scaling({1.0004f, 1});
  const Affine toUnit = Affine::Scaling({1.f / 40, 1.f / 40});
  struct Case {
    const char* name;
    Blit blit;
  };
  const Case cases[] = {
      {"turned", {&source, area, area, turned}},
      {"stretched", {&source, area, area, stretched}},
      {"almost one to one", {&source, area, area, almostOne}},
      {"turned, shining, grey", {&source, area, area, turned, {kWhite, true, false, 0.4f}, toUnit}},
      {"stretched, in a sector",
       {&source, area, area, stretched, {kWhite}, toUnit, std::optional(0.6f)}},
      {"turned, part shown, additive",
       {&source, area, {{1, 2}, {8, 9}}, turned, {{1, 0.5f, 1, 0.7f}, false, true}}},
  };
  for (const auto& [name, blit] : cases) {
    SCOPED_TRACE(name);
    const Rect clip{{5, 3}, {58, 61}};
    Bitmap whole(64, 64);
    whole.Fill(0xFF203040);
    Blitter(whole).Draw(blit, clip);
    Bitmap squares(64, 64);
    squares.Fill(0xFF203040);
    Blitter blitter(squares);
    const Rect extent = blitter.Extent(blit, clip);
    EXPECT_FALSE(extent.IsEmpty());
    for (float y = 0; y < 64; y += 5) {
      for (float x = 0; x < 64; x += 7) blitter.Draw(blit, clip, {{x, y}, {x + 7, y + 5}});
    }
    EXPECT_EQ(LargestDifference(whole, squares), 0);
    // And nothing beyond its extent.
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (!extent.Contains({x + 0.5f, y + 0.5f})) {
          ASSERT_EQ(whole.Row(y)[x], 0xFF203040u) << x << ", " << y;
        }
      }
    }
  }
}

TEST(BlitterTest, ARowSampledInStepGivesThePixelsOfTheFilterPixelByPixel) {
  // At natural scale, upright or mirrored, eight pixels in a row are read at once; the pixel at
  // each place and its right neighbour must still be mixed as they are one by one, where the row
  // is held at its ends and where it ends within eight pixels.
  constexpr int kWidth = 40;
  Bitmap source(kWidth, 1);
  Pixel* row = source.Row(0);
  for (int x = 0; x < kWidth; ++x) {
    row[x] = static_cast<Pixel>(x * 0x05030107u + (x % 3) * 0x40000000u) | 0x1F000000u;
  }
  const auto expected = [&](float from, float step, int index) {
    const float at = std::clamp(from + static_cast<float>(index) * step, 0.f, kWidth - 1.f);
    const int fixed = static_cast<int>(at * 256);
    const Pixel left = row[fixed >> 8];
    const Pixel right = row[(fixed >> 8) + 1];
    const Pixel weight = fixed & 0xFF;
    Pixel mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const Pixel channel =
          ((left >> shift & 0xFF) * (256 - weight) + (right >> shift & 0xFF) * weight) >> 8;
      mixed |= channel << shift;
    }
    return mixed;
  };
  struct Case {
    float from;
    float step;
    int begin;
    int count;
  };
  const Case cases[] = {
      {3.3f, 1, 0, 24},    {3.3f, 1, 5, 13},      {-2.6f, 1, 0, 16},     {30.7f, 1, 1, 16},
      {8, 1, 0, 9},        {35.4f, -1, 0, 30},    {36.8f, -1, 3, 11},    {45.2f, -1, 0, 16},
      {2.2f, 1.5f, 0, 16}, {20.1f, 0.37f, 2, 13}, {30.2f, -0.8f, 0, 16},
  };
  for (const auto& [from, step, begin, count] : cases) {
    SCOPED_TRACE(testing::Message() << from << " by " << step << " from " << begin);
    std::vector<Pixel> out(count + Bitmap::kSparePixels);
    std::vector<std::int32_t> places(2 * (count + Bitmap::kSparePixels));
    PlaceRow(0, kWidth - 1, from, step, begin, count, places.data());
    SampleRow(row, places.data(), step < 0, count, out.data());
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(out[i], expected(from, step, begin + i)) << i;
    }
  }
}

}  // namespace
}  // namespace cw
