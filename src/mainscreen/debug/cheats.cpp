/*
 * Pushes the game on without play, by moving stored times back, granting rewards and clearing
 * stages on the current record. SkipTime shifts timers and pays the offline gold for the same
 * span. GoToStage walks up one stage at a time, with FinishStage paying the quest chests still
 * due, so the rewards on the way are not lost.
 */
#include "mainscreen/debug/cheats.h"

#include <algorithm>
#include <cstdint>

#include "core/game_type.h"
#include "core/random_range.h"
#include "engine/data/date_time.h"
#include "engine/host/host.h"
#include "engine/scene/frame_time.h"
#include "floor/factory_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/stages/popup_stage_clear.h"
#include "shop/boosts/ads_time_button.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw::Cheats {
namespace {

/// A stamp of 0 was never set.
void MoveEarlier(std::int64_t& stamp, std::int64_t amount) {
  if (stamp != 0) stamp -= amount;
}

void GrantChest(int chestIdx, int multiplier) {
  // A chest without contents counts as an empty list and grants nothing.
  for (const RewardData& line : TycoonHelper::GetChestGacha(chestIdx).value_or(RewardList{})) {
    Me::Home().AddItemCount(line.Idx, line.Amount * multiplier);
  }
}

void FinishStage(const StageData& stage, int doubledPercent) {
  UserData& record = Me::Home();
  for (const auto& [layer, line] : stage.FactoryDatas) record.AddOpennedFactory(line->Idx);
  // Rolled once per stage, so its chests are all doubled or all single. With 30 percent, a roll of
  // 12.5 doubles them and one of 64 does not.
  const bool isDoubled = RandomRange(0.f, 100.f) <= static_cast<float>(doubledPercent);
  if (!stage.GetQuest(QuestData::StartQuestOrder)) return;
  // Pays only for quests still open: with 3 of 10 cleared, seven more are counted and seven chests
  // granted.
  for (int count = stage.QuestClearCount; count < stage.MaxQuestClearCount(); ++count) {
    record.AddTotalQuestClear(1);
    GrantChest(stage.stageInfo()->QuestRewardChestIdx,
               isDoubled ? Tuning().Ad_Chest_double_value : 1);
  }
}

}  // namespace

void SkipTime(int seconds) {
  if (seconds <= 0) return;
  UserData& record = Me::Home();
  // The race start is kept in seconds, while the shop stamps below are in ticks.
  MoveEarlier(record.raceData.startTime, seconds);
  // Takes off no more than is left: with 50 seconds remaining, a skip of 120 adds -50 and ends at
  // zero.
  record.AddMultiplierActivationTime(-std::min(record.MultiplierActivationTime(), seconds));
  if (MainUI* hub = TycoonFacade::mainUI(); hub != nullptr && hub->btnAdsX2) {
    hub->btnAdsX2->UpdateTargetTicks();
  }

  ShopData& shop = record.shopData;
  // Widened before the multiplication, so a long skip does not overflow an int.
  const std::int64_t ticks = std::int64_t{seconds} * kTicksPerSecond;
  for (std::int64_t& stamp : shop.PossibleOpenFreeChestTicks) MoveEarlier(stamp, ticks);
  for (std::int64_t& stamp : shop.PossibleTimewarpTicks) MoveEarlier(stamp, ticks);
  MoveEarlier(shop.RefreshRandCardTick, ticks);

  record.AddGold(record.CurrentStageData->GetOfflineGoldTemp(seconds, /*autoMgrCheck=*/true,
                                                             /*isAllEquip=*/false));
}

void RemoveEventRecord(int eventIdx) {
  // The main game and the game being played are refused, since their records are in use.
  if (eventIdx == kMainGameType || eventIdx == CurrentGameType()) return;
  Host::Current().preferences.DeleteKey(Me::GetBaseHome().GetStrUserDataPath(eventIdx));
  Me::RemoveEventHome(eventIdx);
}

void SetGameSpeed(int speed) {
  // Zero and negative speeds count as 1, so the game cannot be stopped or reversed.
  const auto factor = static_cast<float>(std::max(speed, 1));
  Time::SetScale(factor);
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) {
    floor->ChangeRailMoveTime(factor);
    floor->SetTimeRatio(factor);
  }
}

void GoToStage(int stageIdx, int doubledPercent) {
  if (TycoonFacade::IsLoading()) return;
  UserData& record = Me::Home();
  // Going back, or staying, grants nothing and only needs the floor rebuilt.
  if (stageIdx <= record.CurrentStageIdx()) {
    record.ForcedClearStage(stageIdx);
    return TycoonFacade::ReloadFloor();
  }

  // A target past the table's end becomes its last stage.
  const int target = std::min(stageIdx, Metadata::Stage().GetInfos(record.GameType).back().key);
  // From stage 3 to 6, stages 3, 4 and 5 are finished in turn. The first two are cleared directly
  // with their chest; the last goes through the clear popup, which takes over the final step.
  for (int next = record.CurrentStageIdx() + 1; next <= target; ++next) {
    const auto stage = record.CurrentStageData;
    FinishStage(*stage, doubledPercent);
    if (next < target) {
      GrantChest(stage->stageInfo()->ClearRewardIdx, 1);
      record.ForcedClearStage(next);
    } else if (PopupStageClear* popup = TycoonFacade::mainUI()->OpenStageClearPopup(stage)) {
      popup->OnClickClaim(/*cheat=*/true);
    }
  }
}

}  // namespace cw::Cheats
