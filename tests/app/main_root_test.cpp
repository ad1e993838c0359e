/*
 * Boots the game without a `Main`, then checks that a single error is logged and that stepping the
 * world brings a `Main` into being.
 */
#include "app/main_root.h"

#include <gmock/gmock.h>

#include "app/boot.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "support/test_host.h"

namespace cw {
namespace {

TEST(MainRoot, AskedForOutsideTheBootSceneLeadsToIt) {
  LogCapture log;
  TestHost host;
  BootGame();
  EXPECT_EQ(Main::Instance(), nullptr);
  EXPECT_THAT(log.errors, testing::ElementsAre("Let play first scene is InitScene"));
  // Stops at the first frame that has one, and gives up after ten.
  for (int frame = 0; frame < 10 && World::Current().Find<Main>() == nullptr; ++frame) {
    World::Current().Step(Time::kFixedStep);
  }
  EXPECT_NE(Main::Instance(), nullptr);
  World::Current().Clear();
}

}  // namespace
}  // namespace cw
