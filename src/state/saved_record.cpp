/*
 * Starts a new record, whose offline earnings count from its creation.
 */
#include "state/saved_record.h"

#include "state/game_time.h"

namespace cw {

SavedRecord::SavedRecord(int gameType)
    : GameType(gameType), shopData(gameType), RewardCheckTime(GameTime::UtcTicks()) {}

}  // namespace cw
