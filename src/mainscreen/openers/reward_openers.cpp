// The main screen's openers of rewards, quests and stages.

#include <utility>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/scene/object.h"
#include "mainscreen/main_ui.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/rewards/popup_daily_reward.h"
#include "progression/rewards/popup_offline_reward.h"
#include "progression/rewards/popup_reward.h"
#include "progression/stages/popup_quest_detail.h"
#include "progression/stages/popup_stage_clear.h"
#include "progression/stages/popup_stage_collection.h"
#include "progression/stages/popup_time_attack.h"
#include "state/me.h"
#include "state/stage/quest_data.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {
namespace {

// The lowest stage index that may open the collection: with a base of 100, stage 102 is refused
// and 103 passes.
constexpr int kFirstCollectionStageIdx = DataIndex::StageBaseIdx + 3;

}  // namespace

// Returns null when the popup could not be created; onClose is then dropped without being called,
// so a caller must not count on it.
PopupReward* MainUI::OpenRewardPopup(RewardList datas, bool isAdDoubleEnable, Action onClose,
                                     std::string_view back, std::string_view front,
                                     std::string_view cover) {
  auto* popup = CreatePopup<PopupReward>("Prefabs/UI/Page/PopupReward");
  if (popup == nullptr) return nullptr;
  // Both the presenter and the close callback are in place before Show, so code that runs during
  // Show already finds them.
  rewardPresenter = popup;
  popup->onEventClose.Connect(std::move(onClose));
  popup->Show(std::move(datas), isAdDoubleEnable, back, front, cover);
  GameAdManager::Instance().ShowBanner();
  return popup;
}

// Takes the request by value so that its rewards and callback can be moved out. The label and the
// tutorial flag are set once the popup has been shown, so Show itself cannot rely on them.
void MainUI::PresentRewards(RewardPopupRequest request) {
  PopupReward* popup =
      OpenRewardPopup(std::move(request.rewards), request.adDouble, std::move(request.onClose),
                      request.backImg, request.frontImg, request.coverImg);
  if (popup == nullptr) return;
  popup->SetBtnClaimAdsLabel(request.claimAdsLabel);
  popup->ShowTutorial = request.showTutorial;
}

void MainUI::OpenDailyRewardPopup() {
  if (auto* popup = CreatePopup<PopupDailyReward>("Prefabs/UI/Popup/PopupDailyReward")) {
    popup->Show();
  }
}

void MainUI::OpenOfflinePopup(int sec, int etcRewardSec, const BigInt& price) {
  // The closure copies price, which came by reference, because the caller's number may be gone
  // when the opening gets its turn.
  Defer([=, this]() -> popup_base_ui* {
    // An open popup that has not paid yet takes the new figures, so the reward is not offered in
    // two windows. One that has paid, or is gone, is replaced by a new popup.
    if (rewradPopup && !rewradPopup->HasPaid()) {
      rewradPopup->UpdateShow(sec, etcRewardSec, price);
    } else {
      rewradPopup = CreatePopup<PopupOfflineReward>("Prefabs/UI/Popup/PopupOfflineReward");
      if (rewradPopup) rewradPopup->Show(sec, etcRewardSec, price);
    }
    return rewradPopup.Get();
  });
}

void MainUI::OpenQuestDetailPopup(std::shared_ptr<QuestData> data, int order) {
  // Show takes the quest by reference, so missing data or a quest without a table row opens
  // nothing.
  if (!data || data->questInfo() == nullptr) return;
  if (auto* popup = CreatePopup<PopupQuestDetail>("Prefabs/UI/Popup/PopupQuestDetail")) {
    popup->Show(*data, order);
  }
}

PopupStageClear* MainUI::OpenStageClearPopup(std::shared_ptr<StageData> stageData) {
  const StageRow* row = stageData ? stageData->stageInfo() : nullptr;
  // LastIdx marks the end of the stages, so a clear there returns null silently. A next index that
  // has no row is a different case and tells the player with a toast.
  if (row == nullptr || row->NextStageIdx == Metadata::LastIdx) return nullptr;
  // The next stage is looked up within the current game type, so an event's stages and the main
  // game's are kept apart.
  const StageRow* next = Metadata::Stage().GetInfo(CurrentGameType(), row->NextStageIdx);
  if (next == nullptr) {
    ShowToast("toast_dont_exist_nextstage");
    return nullptr;
  }
  auto* popup = CreatePopup<PopupStageClear>("Prefabs/UI/Popup/PopupStageClear");
  if (popup != nullptr) popup->Show(std::move(stageData), *next);
  return popup;
}

void MainUI::OpenStageCollectionPopup() {
  // Progress is read from the base home even when an event is being played, while the tutorial
  // flag below comes from the current home.
  if (Me::GetBaseHome().CurrentStageIdx() < kFirstCollectionStageIdx) return;
  if (!Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE)) return;
  if (auto* popup = CreatePopup<PopupStageCollection>("Prefabs/UI/Popup/PopupShowcase")) {
    popup->showStageCollection();
  }
}

void MainUI::OpenTimeAttackPopup() {
  Defer([this]() -> popup_base_ui* {
    auto* popup = CreatePopup<PopupTimeAttack>("Prefabs/UI/Popup/PopupTimeAttack");
    if (popup != nullptr) popup->showTimeAttackPopup();
    return popup;
  });
}

}  // namespace cw
