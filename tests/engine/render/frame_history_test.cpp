#include "engine/render/frame_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/blitter.h"

namespace cw {
namespace {

constexpr Pixel kBackground = 0xFF203040;
constexpr Rect kTarget{{}, {96, 96}};

std::shared_ptr<Bitmap> Square(Pixel pixel) {
  auto square = std::make_shared<Bitmap>(12, 12);
  square->Fill(pixel);
  return square;
}

/// A floor of two greens in blocks of `across` by `down` pixels, so that every shift shows.
std::shared_ptr<Bitmap> Checkered(int across, int down) {
  auto floor = std::make_shared<Bitmap>(96, 96);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x)
      floor->Row(y)[x] = (x / across + y / down) % 2 != 0 ? 0xFF406020 : 0xFF80C040;
  }
  return floor;
}

/// Draws each source with its top left corner at the point, in that order.
class FrameHistoryTest : public testing::Test {
 protected:
  struct Placed {
    std::shared_ptr<Bitmap> source;
    Vec2 at;
    float degrees = 0;
    float scale = 1;
  };

  FrameDrawing Frame(const std::vector<Placed>& placed, Pixel background = kBackground) {
    FrameDrawing drawing{.background = background};
    for (const auto& [source, at, degrees, scale] : placed) {
      const Rect area{{}, source->Size()};
      const Blit blit{source.get(), area, area,
                      degrees == 0 && scale == 1 ? Affine::Translation(at)
                                                 : Affine::Pose(at, degrees, {scale, scale})};
      drawing.blits.push_back({blit, kTarget, Blitter(target).Extent(blit, kTarget), source});
    }
    return drawing;
  }

  /// Composes the frame, checks it against the frame drawn whole, and gives the regions' area.
  float Compose(FrameDrawing drawing) {
    float area = 0;
    for (const Rect& region : history.Compose(target, std::move(drawing))) {
      area += region.Width() * region.Height();
    }
    Bitmap whole(target.Width(), target.Height());
    history.DrawWhole(whole);
    EXPECT_TRUE(target == whole);
    return area;
  }

  Bitmap target{96, 96};
  FrameHistory history;
  std::shared_ptr<Bitmap> red = Square(0xFFFF0000);
  std::shared_ptr<Bitmap> glass = Square(0x80008000);
};

TEST_F(FrameHistoryTest, OnlyWhatChangesIsDrawnAgainAndTheFrameIsTheWholeOne) {
  constexpr float kWhole = 96 * 96;
  constexpr float kTile = FrameHistory::kTile * FrameHistory::kTile;
  EXPECT_EQ(Compose(Frame({{red, {10, 10}}, {glass, {16, 16}}})), kWhole);
  EXPECT_EQ(Compose(Frame({{red, {10, 10}}, {glass, {16, 16}}})), 0);

  // Where it was and where it is; each within four tiles.
  const float moved = Compose(Frame({{red, {50, 60}}, {glass, {16, 16}}}));
  EXPECT_GT(moved, 0);
  EXPECT_LE(moved, 8 * kTile);

  // The same two, the other way round, show differently where they overlap.
  Compose(Frame({{red, {10, 10}}, {glass, {16, 16}}}));
  EXPECT_GT(Compose(Frame({{glass, {16, 16}}, {red, {10, 10}}})), 0);
  // A blit that comes or goes elsewhere leaves the order of the rest alone.
  EXPECT_LE(Compose(Frame({{glass, {16, 16}}, {red, {60, 60}}, {red, {10, 10}}})), 4 * kTile);

  // New pixels in the same bitmap.
  Compose(Frame({{glass, {16, 16}}, {red, {10, 10}}}));
  red->Row(3)[3] = 0xFF00FF00;
  EXPECT_GT(Compose(Frame({{glass, {16, 16}}, {red, {10, 10}}})), 0);

  // Gone.
  EXPECT_GT(Compose(Frame({{red, {10, 10}}})), 0);
  EXPECT_EQ(Compose(Frame({{red, {10, 10}}})), 0);

  // What it cannot tell: another background, or a target drawn on since.
  EXPECT_EQ(Compose(Frame({{red, {10, 10}}}, 0xFF000000)), kWhole);
  target.Row(90)[90] = 0;
  EXPECT_EQ(Compose(Frame({{red, {10, 10}}}, 0xFF000000)), kWhole);
  history.Forget();
  EXPECT_EQ(Compose(Frame({{red, {10, 10}}}, 0xFF000000)), kWhole);
}

TEST_F(FrameHistoryTest, WhatMovesUnderAnOpaqueBlitChangesNothing) {
  const auto wall = std::make_shared<Bitmap>(64, 64);
  wall->Fill(0xFF808080);
  const auto pane = std::make_shared<Bitmap>(64, 64);
  pane->Fill(0xC0404040);
  struct Case {
    const char* name;
    Placed cover;
    bool hides;
  };
  // A small square stretched over the same place hides as much as the wall.
  for (const auto& [name, cover, hides] :
       {Case{"opaque", {wall, {16, 16}}, true}, Case{"translucent", {pane, {16, 16}}, false},
        Case{"stretched", {Square(0xFF808080), {16, 16}, 0, 64.f / 12}, true}}) {
    SCOPED_TRACE(name);
    history.Forget();
    Compose(Frame({{red, {20, 20}}, cover}));
    const float moved = Compose(Frame({{red, {40, 30}}, cover}));
    EXPECT_EQ(moved == 0, hides) << moved;
    // Above the cover, or beyond it, a change shows.
    EXPECT_GT(Compose(Frame({{red, {40, 30}}, cover, {glass, {40, 40}}})), 0);
    EXPECT_GT(Compose(Frame({{red, {70, 70}}, cover, {glass, {40, 40}}})), 0);
  }
}

TEST_F(FrameHistoryTest, AnOpaqueBlitHidesTheTilesThatTheTargetsEdgeCuts) {
  // 90 pixels are five tiles and a part of one, which the wall covers as far as the target goes.
  target = Bitmap(90, 90);
  const auto wall = std::make_shared<Bitmap>(64, 64);
  wall->Fill(0xFF808080);
  Compose(Frame({{red, {70, 70}}, {wall, {30, 30}}}));
  EXPECT_EQ(Compose(Frame({{red, {74, 76}}, {wall, {30, 30}}})), 0);
}

TEST_F(FrameHistoryTest, OnlyThePixelsThatAChangeReachesAreDrawnAgain) {
  // A dot moved by a pixel, well within one tile: what is drawn again is far less than the tile.
  const auto dot = std::make_shared<Bitmap>(2, 2);
  dot->Fill(0xFFFFFFFF);
  Compose(Frame({{red, {40, 40}}, {dot, {5, 5}}}));
  const float moved = Compose(Frame({{red, {40, 40}}, {dot, {6, 5}}}));
  EXPECT_GT(moved, 0);
  EXPECT_LT(moved, FrameHistory::kTile * FrameHistory::kTile / 2);
}

TEST_F(FrameHistoryTest, AMovingShineChangesOnlyWhereItsBandWasAndIs) {
  const auto bar = std::make_shared<Bitmap>(80, 30);
  bar->Fill(0xFF3060A0);
  const auto shining = [&](float location, Vec2 at = {8, 30}) {
    FrameDrawing drawing = Frame({{red, {40, 20}}});
    const Rect area{{}, bar->Size()};
    const Affine toTarget = Affine::Translation(at);
    // The unit square, y up, over the bar's pixels.
    const Affine toUnit = Affine{{1.f / 80, 0}, {0, -1.f / 30}, {0, 1}} * toTarget.Inverse();
    const Blit blit{bar.get(), area, area, toTarget, {kWhite, false, false, location}, toUnit};
    drawing.blits.push_back({blit, kTarget, Blitter(target).Extent(blit, kTarget), bar});
    return drawing;
  };
  constexpr float kBar = 80 * 30;
  Compose(shining(0.1f));
  const float moved = Compose(shining(0.2f));
  EXPECT_GT(moved, 0);
  EXPECT_LT(moved, kBar);
  EXPECT_EQ(Compose(shining(0.2f)), 0);
  // Off the bar at both places.
  Compose(shining(-0.9f));
  EXPECT_EQ(Compose(shining(-0.8f)), 0);
  // Moved as well, it changes all over.
  EXPECT_GE(Compose(shining(0.3f, {9, 31})), kBar);
}

TEST_F(FrameHistoryTest, ChangesOverLayersThatStayAreDrawnFromThemAndStayWhole) {
  // A floor and layers on it that mostly stay, under and among pieces that move in every frame:
  // what a redrawn tile keeps from beneath its changes must still be right when a layer beneath
  // changes, comes, goes or moves past another, and when the changes move up or down.
  const auto floor = std::make_shared<Bitmap>(96, 96);
  floor->Fill(0xFF406020);
  const auto wide = std::make_shared<Bitmap>(40, 20);
  wide->Fill(0xA0202080);
  std::mt19937 chance(7);
  const auto pick = [&](int count) { return static_cast<int>(chance() % count); };
  std::vector<Placed> layers{{floor, {0, 0}}, {wide, {8, 8}}, {red, {30, 40}}, {wide, {50, 60}}};
  float moving = 0;
  float total = 0;
  for (int frame = 0; frame < 300; ++frame) {
    SCOPED_TRACE(frame);
    if (pick(6) == 0) {
      switch (pick(4)) {
        case 0:
          layers[1 + pick(3)].at = Vec2(pick(70), pick(70));
          break;
        case 1:
          std::swap(layers[1 + pick(3)], layers[1 + pick(3)]);
          break;
        case 2:
          layers.insert(layers.begin() + 1 + pick(static_cast<int>(layers.size())),
                        {pick(2) == 0 ? glass : wide, Vec2(pick(70), pick(70))});
          break;
        default:
          if (layers.size() > 4) layers.erase(layers.begin() + 1 + pick(3));
          break;
      }
    }
    moving += 0.4f;
    std::vector<Placed> placed = layers;
    // A glass moving along a row; and another over the rest, in and out of the frame.
    placed.insert(placed.begin() + 2, {glass, {std::fmod(moving * 3, 84.f), 30}});
    if (frame % 40 < 30)
      placed.push_back({red, {std::fmod(moving * 5, 90.f) - 6, 70 - moving / 10}});
    // A wide one turning about a corner, between the others.
    placed.insert(placed.begin() + 3, {wide, {48, 40}, moving * 7});
    const float area = Compose(Frame(placed));
    if (frame > 0) total += area;
  }
  // Most of the target stays as it was from frame to frame.
  EXPECT_LT(total / 299, 0.5f * kTarget.Width() * kTarget.Height());
}

TEST_F(FrameHistoryTest, WhatAnOpaqueBlitHidesBeginsFromItAndKeepsWhatLiesBeneath) {
  // Opaque cards, one with a clear corner, coming over and leaving tiles whose layers beneath are
  // kept, while something moves under them and a glass above: a region that begins from the card
  // that hides it must leave what is kept for it right, or keep the card's layers whole, so that
  // it is drawn right again once the card has gone.
  const auto floor = Checkered(4, 6);
  const auto wide = std::make_shared<Bitmap>(40, 20);
  wide->Fill(0xA0202080);
  const auto card = std::make_shared<Bitmap>(30, 26);
  card->Fill(0xFFC08040);
  const auto cornered = std::make_shared<Bitmap>(28, 28);
  cornered->Fill(0xFF4080C0);
  for (int y = 0; y < 10; ++y) std::fill_n(cornered->Row(y), 10, Pixel{0});
  std::mt19937 chance(5);
  const auto pick = [&](int count) { return static_cast<int>(chance() % count); };
  std::vector<Placed> cards{{card, {20, 20}}, {cornered, {50, 44}}};
  for (int frame = 0; frame < 400; ++frame) {
    SCOPED_TRACE(frame);
    // The cards mostly stand, and now and then one steps, jumps or goes over the other.
    switch (pick(8)) {
      case 0:
        cards[pick(2)].at +=
            Vec2(static_cast<float>(pick(17) - 8), static_cast<float>(pick(17) - 8));
        break;
      case 1:
        cards[pick(2)].at = Vec2(pick(80) - 10, pick(80) - 10);
        break;
      case 2:
        std::swap(cards[0], cards[1]);
        break;
      default:
        break;
    }
    std::vector<Placed> placed{{floor, {0, 0}}, {wide, {static_cast<float>(frame % 70), 30}}};
    // The strip moves now beneath both cards, now between them.
    placed.insert(placed.begin() + (frame / 50 % 2 == 0 ? 2 : 1), cards[0]);
    placed.push_back(cards[1]);
    if (frame % 30 < 20) placed.push_back({glass, {static_cast<float>(frame * 3 % 90), 40}});
    Compose(Frame(placed));
  }
}

TEST_F(FrameHistoryTest, ATurnedBlitChangesAllThatItsFilterAndSoftenedEdgesReach) {
  // A ring with clear corners and a clear middle, turned, scaled and moved by fractions of a pixel
  // over a striped floor: every pixel that its filter and its softened edges reach, at each size,
  // must be drawn again where it was and where it is.
  const auto floor = Checkered(3, 5);
  const auto ring = std::make_shared<Bitmap>(40, 40);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const float distance = std::hypot(x + 0.5f - 20, y + 0.5f - 20);
      ring->Row(y)[x] = distance > 12 && distance < 19 ? 0xFFE0E0FF : 0;
    }
  }
  std::mt19937 chance(11);
  const auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(chance);
  };
  for (int frame = 0; frame < 400; ++frame) {
    SCOPED_TRACE(frame);
    const float scale = std::array{0.45f, 1.f, 1.6f}[frame / 8 % 3];
    const float area = Compose(Frame(
        {{floor, {0, 0}}, {ring, {between(10, 60), between(10, 60)}, between(5, 85), scale}}));
    EXPECT_GT(area, 0);
  }
}

TEST_F(FrameHistoryTest, ANewTargetIsDrawnWhole) {
  Compose(Frame({{red, {10, 10}}}));
  target = Bitmap(96, 96);
  EXPECT_EQ(Compose(Frame({{red, {10, 10}}})), 96 * 96);
}

}  // namespace
}  // namespace cw
