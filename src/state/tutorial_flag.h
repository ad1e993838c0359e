/*
 * Names the tutorial's steps as separate bits, so that one integer can hold any set of them,
 * joined with the operator below.
 */
#pragma once

namespace cw {

/// The tutorial's steps, one bit each.
enum class TUTORIAL_FLAG {
  NONE = 0,
  PROCESSING_MOLD = 1,
  OPEN_MACHINE = 2,
  CLICK_SLOT = 4,
  CLICK_QUEST_COMPLETE = 8,
  CLICK_NEXT_STAGE = 16,
  UPGRADE_MANAGER = 32,
  CLICK_GACHA_FREE = 64,
  ALL = 0x7fffffff,
};

constexpr TUTORIAL_FLAG operator|(TUTORIAL_FLAG a, TUTORIAL_FLAG b) {
  return static_cast<TUTORIAL_FLAG>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace cw
