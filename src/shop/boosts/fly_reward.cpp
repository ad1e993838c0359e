/*
 * Turns seconds of a stage's production into gold for the flying offer, and rolls a nut amount
 * from the chest of the stage's quest. The two gold functions share one production query and
 * differ in where the boost enters it: after the query for the payout, before it for the balloon's
 * load.
 */
#include "shop/boosts/fly_reward.h"

#include "engine/host/host.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/stages/stage_info.h"

namespace cw {
namespace FlyReward {
namespace {

/// A boosted offer pays twice the gold, and a boosted balloon carries twice the seconds' work.
constexpr int kBoostedFactor = 2;

BigInt GoldOfSeconds(const StageData& stage, int seconds) {
  return stage.GetOfflineGoldTemp(seconds, /*autoMgrCheck=*/false, /*isAllEquip=*/false);
}

}  // namespace

BigInt NutAmount(const StageData& stage) {
  const int divisor = Tuning().Ad_fly_nut_value;
  const StageInfo::Info* info = stage.stageInfo();
  // The divisor is checked here because the roll below divides by it.
  if (divisor <= 0 || info == nullptr) return 0;
  const ChestInfo::Info* chest = Metadata::Chest().GetInfo(info->QuestRewardChestIdx);
  if (chest == nullptr || chest->RandomValues.empty()) return 0;
  const RandomValue& nuts = chest->RandomValues.front();
  return BigInt(Host::Current().random.Range(nuts.Min, nuts.Max) / divisor);
}

BigInt GoldAmount(const StageData& stage, bool boosted) {
  BigInt gold = GoldOfSeconds(stage, Tuning().Ad_fly_value);
  // Doubles the finished sum, so production of 0 stays 0 even when boosted; CarriedGold doubles
  // the seconds instead and may then get more than 0.
  if (boosted) gold *= kBoostedFactor;
  return gold;
}

BigInt CarriedGold(const StageData& stage, bool boosted) {
  return GoldOfSeconds(stage, Tuning().Ad_fly_value * (boosted ? kBoostedFactor : 1));
}

}  // namespace FlyReward
}  // namespace cw
