#pragma once

#include "state/reward_data.h"

namespace cw {

class StageData;

/// Pays the current stage's chest and moves the record on to the next stage, whose row must exist.
/// The floor stands still until `StageArrival::Begin` replaces it. `cheat` skips the quest count.
void AdvanceStage(StageData& cleared, const RewardList& chest, bool cheat);

}  // namespace cw
