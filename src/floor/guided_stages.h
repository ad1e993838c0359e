#pragma once

#include "core/data_index.h"

/// The main game's first stages, which teach the floor.
namespace cw::GuidedStages {

/// Up to this stage number a new line comes with a second slot, and the menus stay hidden.
inline constexpr int kLastNumber = 3;
/// The stage that teaches hiring, and the line and machine on which it does so.
inline constexpr int kHiringStageIdx = DataIndex::StageBaseIdx + kLastNumber;
inline constexpr int kHiringLayer = 1;
inline constexpr int kHiringMachineIdx = 40201;

}  // namespace cw::GuidedStages
