#include "floor/camera/camera_manager.h"

#include "engine/base/screen.h"
#include "engine/scene/camera.h"
#include "floor/camera/camera_fitters.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

constexpr float kSize = 6.67f;
constexpr float kTolerance = 0.001f;

class CameraManagerTest : public UIFixture {
 protected:
  Vec2 Position() const { return view.Owner().WorldPosition(); }

  CameraManager& view = Object::Create("Camera").Add<CameraManager>();
};

TEST_F(CameraManagerTest, FloorKeepsToTheFingerAndGlidesToAStop) {
  Slide({0, -200}, {80, 0});
  Release({80, 0});
  EXPECT_NEAR(Position().y, -2, kTolerance);
  EXPECT_NEAR(Position().x, 0, kTolerance);

  Step(10);
  const Vec2 rest = Position();
  EXPECT_LT(rest.y, -3);
  Step(10);
  EXPECT_EQ(Position(), rest);
}

TEST_F(CameraManagerTest, ViewStopsAtBoundsThatReachTheLastLine) {
  const auto fling = [this](float pixels) {
    view.SetDragPos({0, pixels});
    Step(12);
    return Position().y;
  };
  EXPECT_NEAR(fling(-5000), 3, kTolerance);
  view.ResetCameraBound(3);
  EXPECT_NEAR(fling(5000), -25, kTolerance);
  view.ResetCameraBound(12);
  EXPECT_NEAR(fling(5000), -39 + kSize, kTolerance);
}

TEST_F(CameraManagerTest, UITakesTheTouchWhileADimmedFloorOnlyStopsPanning) {
  Build(R"(<collider size="300 600" x="200"/>)");
  int touches = 0;
  view.OnEventTouch.Connect([&](std::span<const Touch> frame) { touches += frame.size(); });

  Slide({200, -100}, {200, 100});
  Release({200, 100});
  EXPECT_EQ(touches, 0);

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
  Step(20);
  EXPECT_FLOAT_EQ(view.orthographicSize(), kSize);
  EXPECT_NEAR(Position().Length(), 0, kTolerance);
  EXPECT_EQ(returns, 1);
}

TEST_F(CameraManagerTest, FittersShapeTheView) {
  Camera& square =
      *Build(R"(<camera component="CameraAspectComponents" design-size="500"/>)").Get<Camera>();
  EXPECT_NEAR(square.Viewport().min.y, 0.22f, kTolerance);
  EXPECT_NEAR(square.Viewport().Height(), 0.56f, kTolerance);
  EXPECT_EQ(square.Viewport().Width(), 1);

  view.Owner().Add<FixedWidthCamera>().Init(view.camera());
  EXPECT_NEAR(view.camera().ScreenToWorld(Screen::Current().Size()).x, 3, kTolerance);
  view.Owner().Add<FixedHeightCamera>();
  EXPECT_FLOAT_EQ(view.orthographicSize(), 3.6f);
}

}  // namespace
}  // namespace cw
