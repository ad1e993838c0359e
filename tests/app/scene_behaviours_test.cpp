#include "app/scene_behaviours.h"

#include "support/ui_fixture.h"

namespace cw {
namespace {

using SceneBehaviours = UIFixture;

// Neither starts anything by itself; a template may name both, and the timer keeps a routine by
// name for as long as it runs.
TEST_F(SceneBehaviours, TemplatesNameTheTimerAndTheMarker) {
  Object& object = Build(R"(<group component="CoroutineTimer LocalPositionPrinter"/>)");
  ASSERT_NE(object.Get<LocalPositionPrinter>(), nullptr);
  auto& timer = *object.Get<CoroutineTimer>();
  EXPECT_TRUE(timer.timers.empty());
  timer.timers.emplace("later", timer.After(1, [] {}));
  Step();
  EXPECT_TRUE(timer.timers.at("later"));
  Step(40);
  EXPECT_FALSE(timer.timers.at("later"));
}

}  // namespace
}  // namespace cw
