#include "state/stage_race_data.h"

#include <algorithm>

#include "state/game_time.h"
#include "state/me.h"
#include "state/saturate.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/stages/relay_race_info.h"

namespace cw {

void StageRaceData::startRace() {
  if (startTime != 0) return;
  startTime = GameTime::UtcSeconds();
  raceStartStage = Me::Home().CurrentStageIdx();
}

int StageRaceData::getRaceType() const {
  if (startTime == 0) return kNotStarted;
  return getRemainTime() > 0 ? kRunning : kEnded;
}

std::int64_t StageRaceData::getRemainTime() const {
  if (startTime == 0) return 0;
  return std::max<std::int64_t>(startTime + Tuning().relay_race_period - GameTime::UtcSeconds(), 0);
}

void StageRaceData::addRacePoint(int addPoint) {
  racePoint = std::max(SaturatingAdd(racePoint, addPoint), 0);
}

bool StageRaceData::IsRewardAvailable() const {
  const RelayRaceInfo::Info* step = Metadata::RelayRace().GetInfo(pointRewardCnt);
  return step != nullptr && racePoint >= step->needValue;
}

}  // namespace cw
