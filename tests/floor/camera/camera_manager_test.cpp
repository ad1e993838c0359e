/*
 * Checks how the view over a floor moves and how it fits the screen: dragging, bounds, zoom,
 * blocked touches, screen shapes and the fitters that set its size. Gestures or direct calls
 * change the view, Step lets the motion run out, and the result is read from the owner's world
 * position and the bounds. The shape comes from the shared Screen::Current, which a new view reads
 * when it is made and an existing one follows when it changes.
 */
#include "floor/camera/camera_manager.h"

#include <algorithm>
#include <optional>

#include "engine/base/screen.h"
#include "engine/scene/camera.h"
#include "floor/camera/camera_fitters.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

// Half the height of the view, in world units, on the design screen. Positions are centres, so
// adding or subtracting it gives the top or bottom edge.
constexpr float kSize = 6.67f;
constexpr float kTolerance = 0.001f;

class CameraManagerTest : public UIFixture {
 protected:
  Vec2 Position() const { return view.Owner().WorldPosition(); }

  CameraManager& view = Object::Create("Camera").Add<CameraManager>();
};

TEST_F(CameraManagerTest, FloorKeepsToTheFingerAndGlidesToAStop) {
  // The finger goes up 200 pixels and the view goes down 2 units, at 100 pixels to a unit. The 80
  // pixels sideways must have no effect.
  Slide({0, -200}, {80, 0});
  Release({80, 0});
  EXPECT_NEAR(Position().y, -2, kTolerance);
  EXPECT_NEAR(Position().x, 0, kTolerance);

  Step(10);
  const Vec2 rest = Position();
  EXPECT_LT(rest.y, -3);
  // The position is compared exactly, since a glide that had only become slow would still move a
  // little in these steps.
  Step(10);
  EXPECT_EQ(Position(), rest);
}

TEST_F(CameraManagerTest, ViewStopsAtBoundsThatReachTheLastLine) {
  // The drag is far longer than the reach of the view, so the height returned is the bound itself.
  const auto fling = [this](float pixels) {
    view.SetDragPos({0, pixels});
    Step(12);
    return Position().y;
  };
  EXPECT_NEAR(fling(-5000), 3, kTolerance);
  // Three lines still fit within the default reach, so the lowest centre stays at -25.
  view.ResetCameraBound(3);
  EXPECT_NEAR(fling(5000), -25, kTolerance);
  // Twelve lines reach further down. The bound of -39 is for the bottom edge, which puts the
  // centre at -39 + 6.67 = -32.33.
  view.ResetCameraBound(12);
  EXPECT_NEAR(fling(5000), -39 + kSize, kTolerance);
}

TEST_F(CameraManagerTest, UITakesTheTouchWhileADimmedFloorOnlyStopsPanning) {
  Build(R"(<collider size="300 600" x="200"/>)");
  int touches = 0;
  view.OnEventTouch.Connect([&](std::span<const Touch> frame) { touches += frame.size(); });

  // This gesture lies on the collider, so the view must not even report the touch. The one at x
  // -200 passes beside it.
  Slide({200, -100}, {200, 100});
  Release({200, 100});
  EXPECT_EQ(touches, 0);

  // Turning panning off keeps the touch event alive: listeners still hear the gesture while the
  // view stays where it is.
  view.IsPanForPlayerScroll = false;
  Slide({-200, -100}, {-200, 100});
  EXPECT_GT(touches, 0);
  EXPECT_NEAR(Position().y, 0, kTolerance);
}

TEST_F(CameraManagerTest, ZoomOutReturnsToTheFullView) {
  int returns = 0;
  view.InitEvents(nullptr, [&] { ++returns; });
  view.ZoomIn({3, -4}, 4);
  Step(15);
  EXPECT_EQ(view.orthographicSize(), 4);
  EXPECT_NEAR(Position().x, 3, kTolerance);

  view.ZoomOut();
  // The callback must run once for the whole way back, not once for each step of it.
  Step(20);
  EXPECT_FLOAT_EQ(view.orthographicSize(), kSize);
  EXPECT_NEAR(Position().Length(), 0, kTolerance);
  EXPECT_EQ(returns, 1);
}

// The view keeps the design screen's width, and the top edge of what shows below a notch where
// the scene put it; a taller screen sees more floor below, and may be dragged as far below that as
// the design screen.
TEST_F(CameraManagerTest, ATallerScreenSeesMoreFloorBelowTheSameTopEdge) {
  struct Case {
    Vec2 pixels;
    std::optional<Rect> safeArea;
    float size;
    /// How far the view's own top edge stands above the scene's, behind the notch.
    float notch;
  };
  for (const auto& [pixels, safeArea, size, notch] :
       {Case{{750, 1500}, std::nullopt, 7.5f, 0}, Case{{1080, 2340}, std::nullopt, 8.125f, 0},
        // 126 of 2340 pixels, of a view 16.25 high.
        Case{{1080, 2340}, Rect{{0, 0}, {1080, 2214}}, 8.125f, 0.875f}}) {
    SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y << " notch " << notch);
    // Fitted before the view is made, so this covers the first fit; the resize test covers a view
    // that already exists.
    Screen::Current().Fit(pixels, safeArea);
    CameraManager& fitted = Object::Create("Tall").Add<CameraManager>();
    // The half width stays 3.75, so the size is 3.75 * height / width: 3.75 * 2340 / 1080 = 8.125.
    EXPECT_NEAR(fitted.orthographicSize(), size, kTolerance);
    // The top edge is fixed and the centre hangs one size below it: 6.67 - 8.125 = -1.455 without
    // a notch, and -0.58 with one.
    EXPECT_NEAR(fitted.myTrans().WorldPosition().y, kSize - size + notch, kTolerance);
    EXPECT_EQ(fitted.myTrans().WorldPosition().x, 0);
    EXPECT_NEAR(fitted.BoundMinX(), -3.75f, kTolerance);
    EXPECT_NEAR(fitted.BoundMaxX(), 3.75f, kTolerance);
    EXPECT_NEAR(fitted.BoundMaxY(), kSize + notch + 3, kTolerance);
    // The bottom edge at the start, two sizes below the top edge, and 25 more to drag. For
    // 1080x2340 without a notch that is 6.67 - 16.25 - 25 = -34.58.
    const float lowest = kSize + notch - 2 * size - 25;
    EXPECT_NEAR(fitted.BoundMinY(), lowest, kTolerance);
    fitted.ResetCameraBound(3);
    EXPECT_NEAR(fitted.BoundMinY(), lowest, kTolerance) << "already lower";
    fitted.ResetCameraBound(12);
    EXPECT_NEAR(fitted.BoundMinY(), std::min(-39.f, lowest), kTolerance);
    // An existing view follows the screen, so without this the next case would refit this one as
    // well.
    fitted.Owner().DestroyNow();
  }
}

TEST_F(CameraManagerTest, AResizedWindowFitsTheViewAgainKeepingItsTopEdge) {
  view.ResetCameraBound(12);
  view.SetDragPos({0, 5000});
  Step(12);
  // At the lowest point the centre is -32.33 and the top edge -25.66. The taller view grows
  // downwards from that edge, so its centre moves to -33.785.
  const float top = Position().y + kSize;
  Screen::Current().Fit({1080, 2340});
  EXPECT_NEAR(view.orthographicSize(), 8.125f, kTolerance);
  EXPECT_NEAR(Position().y + 8.125f, top, kTolerance);
  EXPECT_NEAR(view.BoundMaxY(), kSize + 3, kTolerance);
  EXPECT_NEAR(view.BoundMinY(), -39, kTolerance);
  // A notch that comes with the new shape lowers the view with the HUD's top rows.
  Screen::Current().Fit({1080, 2340}, Rect{{0, 0}, {1080, 2214}});
  EXPECT_NEAR(Position().y + 8.125f, top + 0.875f, kTolerance);
  EXPECT_NEAR(view.BoundMaxY(), kSize + 0.875f + 3, kTolerance);
  // No safe area is passed here, so the shift for the notch has to vanish together with the taller
  // shape.
  Screen::Current().Fit(Screen::kDesignSize);
  EXPECT_NEAR(view.orthographicSize(), kSize, kTolerance);
  EXPECT_NEAR(Position().y + kSize, top, kTolerance);
}

TEST_F(CameraManagerTest, FittersShapeTheView) {
  Camera& square =
      *Build(R"(<camera component="CameraAspectComponents" design-size="500"/>)").Get<Camera>();
  // The square picture keeps the full width and sits in the middle of the height: 0.22 below, 0.56
  // for itself and 0.22 above.
  EXPECT_NEAR(square.Viewport().min.y, 0.22f, kTolerance);
  EXPECT_NEAR(square.Viewport().Height(), 0.56f, kTolerance);
  EXPECT_EQ(square.Viewport().Width(), 1);

  view.Owner().Add<FixedWidthCamera>().Init(view.camera());
  // The screen's size is its far corner, so with the view centred on x 0 a result of 3 means a
  // width of 6 units.
  EXPECT_NEAR(view.camera().ScreenToWorld(Screen::Current().Size()).x, 3, kTolerance);
  view.Owner().Add<FixedHeightCamera>();
  EXPECT_FLOAT_EQ(view.orthographicSize(), 3.6f);
}

}  // namespace
}  // namespace cw
