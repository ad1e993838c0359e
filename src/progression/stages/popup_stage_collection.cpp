/*
 * Fills two tabs with cakes, the main game's in shelves and the events' in one row per group, and
 * keeps the red dots in step with what the player has looked at. `showStageCollection` builds both
 * tabs and then selects the main one; later taps go through `changeTap`, which redraws the totals
 * and dots before it marks the cakes as seen. Closing the popup saves the main record and
 * refreshes the main screen's dot.
 */
#include "progression/stages/popup_stage_collection.h"

#include <algorithm>

#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "progression/stages/cake_collection.h"
#include "progression/stages/cake_event_collection.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/stages/stage_collection_info.h"
#include "tables/stages/stage_info.h"

namespace cw {
namespace {

/// The record credits this event's stages to group 2.
constexpr int kMergedGroup = 3;

int MainStageCount() { return Metadata::Stage().GetInfoLength(kMainGameType); }

// During an event the main record is read anew on the way back, so what was seen is stored now.
void KeepSeenCakes() {
  // `GetBaseHome` is the main record even while an event is played. The dot is worked out again
  // from it, as looking at the cakes may have removed the reason to show it.
  UserData& record = Me::GetBaseHome();
  record.SaveData();
  TycoonFacade::mainUI()->SetCollectionRedDot(record.collectionData.IsReddot());
}

}  // namespace

CW_COMPONENT(PopupStageCollection);

void PopupStageCollection::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Refs("tap", tap);
  bind.Refs("btnTap", btnTap);
  bind.Refs("grid", grid);
  bind.Refs("rowModels", rowModels);
  bind.Ref("lbComplete", lbComplete);
  bind.Ref("dot_normal", dot_normal);
  bind.Ref("dot_event", dot_event);
}

void PopupStageCollection::OnCreate() {
  for (const int index : {kMainTab, kEventTab}) {
    btnTap.at(index)->onClick.Connect(this, [this, index] { onClick_Tap(index); });
  }
  onEventClose.Connect([] { KeepSeenCakes(); });
}

// The tabs are built before one is selected, since `changeTap` draws from the lists that the
// builders fill. The builders append, so a popup is meant to be shown this way once.
void PopupStageCollection::showStageCollection() {
  Show();
  BuildMainCakes();
  BuildEventGroups();
  changeTap(kMainTab);
  GameAdManager::Instance().ShowBanner();
}

void PopupStageCollection::BuildMainCakes() {
  int order = 0;
  while (order < MainStageCount()) {
    // A shelf is filled whole, so the last one can carry numbers past the stage count: with 10
    // stages and shelves of 4, the third gets 9 to 12. The model needs at least one cake, as
    // nothing else advances `order`.
    Object* shelf = Instantiate(*rowModels[kMainTab], grid[kMainTab].Get());
    for (CakeCollection* cake : shelf->GetAllInChildren<CakeCollection>()) {
      cake->setCake(kMainGameType, ++order);
      cakeMainList.emplace_back(cake);
    }
  }
}

void PopupStageCollection::BuildEventGroups() {
  for (const StageCollectionInfo::Group& group : Metadata::StageCollection().GetInfos()) {
    // The main game has its own tab, and group 3 gets no row because its stages count for group 2.
    if (group.gameType == kMainGameType || group.gameType == kMergedGroup) continue;
    auto* row = Instantiate<CakeEventCollection>(*rowModels[kEventTab], grid[kEventTab].Get());
    row->setEventCakeList(group.entries);
    cakeEventList.emplace_back(row);
  }
}

void PopupStageCollection::changeTap(int index) {
  // Runs while `currentTab` still names the tab being left. The first call selects the tab that is
  // already current, so its dots stay.
  if (index != currentTab) HideRedDots();
  currentTab = index;
  for (const int each : {kMainTab, kEventTab}) {
    tap[each]->SetActive(each == index);
    btnTap[each]->Face()->SetGrey(each != index);
  }
  DrawCompletion();
  DrawTabDots();
  // Comes after the dots are drawn, so that they still show what was new when the tab opened.
  MarkSeen();
}

void PopupStageCollection::HideRedDots() {
  if (currentTab == kMainTab) {
    std::ranges::for_each(cakeMainList, &CakeCollection::HideRedDot);
  } else {
    std::ranges::for_each(cakeEventList, &CakeEventCollection::setCakesHideReddot);
  }
}

void PopupStageCollection::DrawCompletion() {
  int collected = 0;
  int total = 0;
  if (currentTab == kMainTab) {
    collected = Me::GetBaseHome().collectionData.GetCollectionCount(kMainGameType);
    total = MainStageCount();
  } else {
    // The events are summed into one figure: 3 of 5 and 2 of 4 cakes read "5 / 9".
    for (const Handle<CakeEventCollection>& row : cakeEventList) {
      collected += row->getEnableCakeCount();
      total += row->getCakeTotalCount();
    }
  }
  lbComplete->SetText(Format("{0} / {1}", collected, total));
}

void PopupStageCollection::DrawTabDots() {
  dot_normal->SetActive(std::ranges::any_of(cakeMainList, &CakeCollection::isCakeReward));
  dot_event->SetActive(std::ranges::any_of(
      cakeEventList, [](const auto& row) { return row->isView() || row->isReward(); }));
}

void PopupStageCollection::MarkSeen() {
  if (currentTab == kMainTab) {
    std::ranges::for_each(cakeMainList, &CakeCollection::setCakeView);
  } else {
    std::ranges::for_each(cakeEventList, &CakeEventCollection::setCakesView);
  }
}

void PopupStageCollection::OnClickClose() {
  RestoreBanner();
  popup_base_ui::OnClickClose();
}

}  // namespace cw
