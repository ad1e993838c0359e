/*
 * Runs the window of the stage race, which shows one of three pages chosen by the race's state.
 * The ladder and the ended page's cells are each built once from the relay race table, and later
 * changes only redraw the ladder from the record. A claim in a reward cell comes back through a
 * callback that redraws the ladder. Closing the window resets the race, and the video pays the
 * earned rewards before it does the same.
 */
#include "events/race/popup_stage_race.h"

#include <algorithm>
#include <utility>

#include "core/data_index.h"
#include "core/game_type.h"
#include "core/time_util.h"
#include "core/util.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "events/points/ladder.h"
#include "events/race/item_stage_race_reward.h"
#include "events/race/item_stage_race_value.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/stage_race_data.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/stages/relay_race_info.h"

namespace cw {
namespace {

constexpr float kEndCellScale = 0.8f;
/// The ended page scrolls only when its rewards do not fit in two rows of three.
constexpr int kEndRowsWithoutScroll = 6;

const std::vector<RelayRaceRow>& Steps() { return Metadata::RelayRace().GetInfoList(); }

StageRaceData& Race() { return Me::Home().raceData; }

/// Row 0 always, then each row that the points reach, in table order.
template <class Visit>
void ForEachEarnedStep(const StageRaceData& race, Visit visit) {
  // The loop stops at the first row out of reach, so it relies on thresholds that rise down the
  // table. With needs of 5, 10 and 20 and 12 points it visits the first two rows; with 0 points it
  // still visits the first.
  const auto& steps = Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i > 0 && race.racePoint < steps[i].needValue) break;
    visit(steps[i]);
  }
}

// Lines are matched by Idx alone, so the first line keeps its other fields and only its amount
// grows: 5 and then 3 of one item become a single line of 8.
void AddOrMerge(RewardList& list, RewardData line) {
  const auto same = std::ranges::find(list, line.Idx, &RewardData::Idx);
  if (same != list.end()) {
    same->AddAmount(line.Amount);
  } else {
    list.push_back(std::move(line));
  }
}

}  // namespace

CW_COMPONENT(PopupStageRace);

void PopupStageRace::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Refs("content", content);
  bind.Ref("btnCheat", btnCheat);
  bind.Ref("btnCheat_Min", btnCheat_Min);
  bind.Ref("btnCheat_Init", btnCheat_Init);
  bind.Ref("lbEnterTime", lbEnterTime);
  bind.Ref("lbRaceTime", lbRaceTime);
  bind.Ref("scroll_Race", scroll_Race);
  bind.Ref("barRacePoint", barRacePoint);
  bind.Ref("barTip", barTip);
  bind.Ref("lbRacePoint", lbRacePoint);
  bind.Ref("parentRaceValue", parentRaceValue);
  bind.Ref("parentRaceReward", parentRaceReward);
  bind.Ref("itemRaceValue", itemRaceValue);
  bind.Ref("itemRaceReward", itemRaceReward);
  bind.Ref("btnCloseAds", btnCloseAds);
  bind.Ref("scroll_End", scroll_End);
  bind.Ref("parentEndItem", parentEndItem);
  bind.Value("step-height", itemRewardSpace);
  bind.Value("reward-x", rewardColumnX);
  // The race type is used directly as an index into these pages, with kEnded as the last one.
  if (content.size() != StageRaceData::kEnded + 1) bind.Error("content must name three pages");
  bind.Click("onClick_Close", &PopupStageRace::onClick_Close);
  bind.Click("onClick_CloseAds", &PopupStageRace::onClick_CloseAds);
  bind.Click("onClick_Enter", &PopupStageRace::onClick_Enter);
  bind.Click("onClick_Cheat", &PopupStageRace::onClick_Cheat);
  bind.Click("onClick_Cheat_Min", &PopupStageRace::onClick_Cheat_Min);
  bind.Click("onClick_Cheat_Init", &PopupStageRace::onClick_Cheat_Init);
}

void PopupStageRace::OnCreate() {
  popup_base_ui::OnCreate();
  ReportVideoOffer();
}

void PopupStageRace::OnUpdate() {
  if (_timer.Tick()) drawTime();
}

void PopupStageRace::showStageRacePopup() {
  Show();
  // The cheat buttons are hidden again on each showing, whatever state the prefab left them in.
  for (const auto& cheat : {btnCheat, btnCheat_Min, btnCheat_Init}) cheat->SetActive(false);
  const int page = Race().getRaceType();
  for (int i = 0; i < std::ssize(content); ++i) content[i]->SetActive(i == page);
  drawTime();
  if (page == StageRaceData::kEnded) createEndItem();
  if (page == StageRaceData::kRunning) drawRaceRace();
}

// Gives the index of the first active page, or -1 when none is active.
int PopupStageRace::ShownPage() const {
  const auto shown =
      std::ranges::find_if(content, [](const auto& page) { return page->IsActiveSelf(); });
  return shown != content.end() ? static_cast<int>(shown - content.begin()) : -1;
}

float PopupStageRace::BarValue() const { return barRacePoint->Value(); }

void PopupStageRace::drawTime() {
  lbEnterTime->SetText(TimeUtil::GetTimeStringFromIntSec(Tuning().relay_race_period));
  lbRaceTime->SetText(TimeUtil::GetTimeStringFromIntSec(static_cast<int>(Race().getRemainTime())));
}

void PopupStageRace::drawRaceRace() {
  // An empty list means that the ladder has not been built yet. The templates are hidden after the
  // copies are made, and later calls go straight to the redraw.
  if (listRaceValue.empty()) createRaceItem();
  itemRaceValue->SetActive(false);
  itemRaceReward->SetActive(false);
  redrawRaceItem();
}

void PopupStageRace::createRaceItem() {
  const auto& steps = Steps();
  for (int i = 0; i < std::ssize(steps); ++i) {
    const RelayRaceRow& step = steps[i];
    // Row 0 stands one step up, not at the foot. With a step of 140 the rows stand at 140, 280,
    // 420 and so on, and the bar's length of rows times 140 ends level with the last one. Even
    // rows put their reward on the left and odd rows on the right.
    const float y = static_cast<float>(i + 1) * itemRewardSpace;
    auto* value = Instantiate<ItemStageRaceValue>(*itemRaceValue, parentRaceValue.Get());
    auto* cell = Instantiate<ItemStageRaceReward>(*itemRaceReward, parentRaceReward.Get());
    // The copies are switched on explicitly, so they show whether or not their template is active.
    value->Owner().SetActive(true);
    cell->Owner().SetActive(true);
    value->Owner().SetLocalPosition({0, y});
    cell->Owner().SetLocalPosition({i % 2 == 0 ? -rewardColumnX : rewardColumnX, y});
    value->setData(i, step.needValue);
    // A claim moves the turn to the next reward, so the whole ladder is redrawn and not just the
    // tapped cell. The callback is tied to this window's life because it captures the window.
    cell->setData(i, step.needValue, step.rType, step.rIdx, step.rValue,
                  WhileAlive(this, [this] { redrawRaceItem(); }));
    listRaceValue.emplace_back(value);
    listRaceReward.emplace_back(cell);
  }
  barRacePoint->SetLength(static_cast<float>(steps.size()) * itemRewardSpace);
}

void PopupStageRace::redrawRaceItem() {
  const StageRaceData& race = Race();
  lbRacePoint->SetText(Util::ConvertNumberToShort(race.racePoint));
  std::vector<BigInt> thresholds;
  for (const RelayRaceRow& step : Steps()) thresholds.emplace_back(step.needValue);
  // Milestones stand at equal heights however far apart their points are, so the bar's share is
  // worked out from all the thresholds and not from the points over the last one.
  barRacePoint->SetValue(LadderProgress::At(race.racePoint, thresholds).share);
  for (const auto& value : listRaceValue) value->setValueCheck();
  for (const auto& cell : listRaceReward) cell->drawInfo();
  // The target is the tip of the bar, so this has to follow the bar's new value.
  scroll_Race->SpringTo(scroll_Race->PositionOf(*barTip));
}

void PopupStageRace::createEndItem() {
  // The exchange sets the flag and returns its old value, so only the first call builds cells and
  // showing the window again does not double them.
  if (std::exchange(hasEndItems, true)) return;
  ForEachEarnedStep(Race(), [this](const RelayRaceRow& step) {
    auto* cell = Instantiate<ItemStageRaceReward>(*itemRaceReward, parentEndItem.Get());
    cell->Owner().SetActive(true);
    cell->Owner().SetLocalScale({kEndCellScale, kEndCellScale});
    cell->setDataEnd(step.rType, step.rIdx, step.rValue);
  });
  scroll_End->SetEnabled(std::ssize(Steps()) > kEndRowsWithoutScroll);
}

// Each call opens the chests anew through addRewardListItem. A caller should therefore grant and
// present the one list it got, as onClick_CloseAds does, and not call this twice.
RewardList PopupStageRace::EndRewards(const StageRaceData& race) {
  RewardList list;
  ForEachEarnedStep(race, [&list](const RelayRaceRow& step) {
    addRewardListItem(list, step.rType, step.rIdx, step.rValue);
  });
  return list;
}

void PopupStageRace::addRewardListItem(RewardList& list, int rewardType, int rewardIdx,
                                       int rewardValue) {
  if (!DataIndex::IsChest(rewardIdx)) {
    return AddOrMerge(
        list, RewardData(rewardIdx, rewardValue, Me::Home().GetItemCount(rewardIdx), rewardType));
  }
  const auto drawn = TycoonHelper::GetChestGacha(rewardIdx, rewardValue, kMainGameType);
  // A chest that draws nothing adds no line.
  if (!drawn) return;
  for (const RewardData& line : *drawn) AddOrMerge(list, line);
}

void PopupStageRace::onClick_Close() {
  if (!is_valid_popup()) return;
  // The reset is saved before the window closes.
  Race().InitRaceData();
  Me::Home().SaveData();
  OnClickClose();
}

// Only starting the video needs a valid window. What follows works on the records and touches the
// window through the handle alone, at the very end.
void PopupStageRace::onClick_CloseAds() {
  if (!is_valid_popup()) return;
  // The reward is the race's, not the window's: it is paid even if the window has gone.
  GameAdManager::Instance().ShowVideo([self = Handle(this)] {
    UserData& main = Me::GetBaseHome();
    // The rewards depend on the race points, so they have to be worked out before InitRaceData
    // clears the race.
    RewardList rewards = EndRewards(Race());
    main.Grant(rewards);
    Ports::MainScreen().PresentRewards({.rewards = std::move(rewards)});
    ReportAdReward("race_fin");
    Race().InitRaceData();
    // The rewards went into the base record and the reset into the current one, so both are saved.
    main.SaveData();
    Me::Home().SaveData();
    if (self) self->OnClickClose();
  });
}

void PopupStageRace::onClick_Cheat() {
  Race().addRacePoint(1);
  drawRaceRace();
}

void PopupStageRace::onClick_Cheat_Min() {
  Race().addRacePoint(-1);
  drawRaceRace();
}

void PopupStageRace::onClick_Cheat_Init() {
  // Points and claim count are cleared together, so that claiming starts again from order 0.
  Race().racePoint = 0;
  Race().pointRewardCnt = 0;
  drawRaceRace();
}

}  // namespace cw
