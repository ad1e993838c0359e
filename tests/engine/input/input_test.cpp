/*
 * Feeds presses, moves and releases to Input and reads the touches it reports after each
 * BeginFrame. Events wait until a frame takes them in, so several can arrive between two frames
 * without one hiding another.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace cw {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// Collects the first touch's phase in each frame until no touch is left. The limit of 10 ends the
// loop if a touch never lifts.
std::vector<TouchPhase> PhasesUntilLifted(Input& input) {
  std::vector<TouchPhase> phases;
  for (input.BeginFrame(); !input.Touches().empty() && phases.size() < 10; input.BeginFrame()) {
    phases.push_back(input.Touches().front().phase);
  }
  return phases;
}

TEST(Input, EventsThatArriveTogetherAreSpreadOverFrames) {
  Input input;
  for (int click = 0; click < 2; ++click) {
    input.Press({10, 10});
    input.Release({10, 10});
  }
  // Both clicks came before any frame, yet each press and release gets a frame of its own.
  EXPECT_THAT(PhasesUntilLifted(input), ElementsAre(Began, Ended, Began, Ended));

  input.Press({10, 10});
  input.Move({90, 10});
  input.Release({90, 10});
  EXPECT_THAT(PhasesUntilLifted(input), ElementsAre(Began, Moved, Ended));
  EXPECT_EQ(input.PointerPosition(), (Vec2{90, 10}));
}

TEST(Input, MovesAddUpWithinAFrameAndPausingCancelsTheTouch) {
  Input input;
  input.Press({10, 10});
  input.BeginFrame();
  input.Move({15, 10});
  input.Move({20, 14});
  input.BeginFrame();
  // The two moves, (5, 0) and (5, 4), add up to one step of (10, 4).
  EXPECT_EQ(input.Touches().front().delta, (Vec2{10, 4}));
  input.BeginFrame();
  EXPECT_EQ(input.Touches().front().phase, Stationary);

  input.CancelTouches();
  // The touch is already cancelled, so this late release must not add an Ended after Canceled.
  input.Release({20, 14});
  EXPECT_THAT(PhasesUntilLifted(input), ElementsAre(Canceled));
}

}  // namespace
}  // namespace cw
