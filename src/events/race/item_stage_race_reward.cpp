/*
 * Draws one reward cell of the race and pays it out when it is tapped. setData fills a cell for
 * the running race, while setDataEnd turns one into a display that ignores taps. A cell does not
 * store whether it is claimed: drawInfo and onClick_BG read the race points and the count of
 * claimed rewards from the current record, so a cell has to be redrawn after either changes. A
 * claim ends by calling the callback, which lets the owner redraw its other cells.
 */
#include "events/race/item_stage_race_reward.h"

#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "engine/anim/tween.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/points/ladder.h"
#include "platform/analytics/firebase_helper.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/shop_data.h"
#include "state/stage_race_data.h"
#include "state/user_data.h"

namespace cw {
namespace {

// A chest is handed whole to ShopData and skips the grant and the presentation below. For other
// items the reward line is built before Grant, so it carries the count held before this reward,
// and the list is moved away only once it has been granted.
void Pay(UserData& record, int rIdx, int rValue) {
  if (DataIndex::IsChest(rIdx)) return ShopData::OpenChestReward(rIdx, rValue);
  RewardList rewards{RewardData(rIdx, rValue, record.GetItemCount(rIdx))};
  record.Grant(rewards);
  Ports::MainScreen().PresentRewards({.rewards = std::move(rewards)});
}

}  // namespace

CW_COMPONENT(ItemStageRaceReward);

void ItemStageRaceReward::Bind(Binder& bind) {
  bind.Ref("spBG", spBG);
  bind.Ref("eventTrigger", eventTrigger);
  bind.Ref("Sprite_Icon", spIcon);
  bind.Ref("Label_Value", lbValue);
  bind.Ref("Get", reward);
  bind.Ref("twScale", twScale);
  bind.Click("onClick_BG", &ItemStageRaceReward::onClick_BG);
}

void ItemStageRaceReward::setData(int ownOrder, int needValue, int rType, int rIdx, int rValue,
                                  Action callback) {
  order = ownOrder;
  _needValue = needValue;
  _rType = rType;
  _rIdx = rIdx;
  _rValue = rValue;
  _onRecieveEnd = std::move(callback);
  DrawReward();
  drawInfo();
}

void ItemStageRaceReward::setDataEnd(int rType, int rIdx, int rValue) {
  isEndCell = true;
  _rType = rType;
  _rIdx = rIdx;
  _rValue = rValue;
  eventTrigger->SetTappable(false);
  SetPulsing(false);
  DrawReward();
  Paint(/*lit=*/true);
  reward->SetActive(false);
}

void ItemStageRaceReward::DrawReward() {
  spIcon->SetPicture(ConstString::GetPointPassIconString(_rType));
  lbValue->SetText(Format("x{0}", _rValue));
}

bool ItemStageRaceReward::IsClaimed() const { return Me::Home().raceData.IsRewardCntCheck(order); }

void ItemStageRaceReward::drawInfo() {
  if (isEndCell) return;
  const StageRaceData& race = Me::Home().raceData;
  const bool claimed = IsClaimed();
  const bool reached = race.racePoint >= _needValue;
  reward->SetActive(claimed);
  Paint(claimed || reached);
  // At most one cell pulses. With two rewards claimed and points enough for orders 0 to 3, order 2
  // pulses and order 3 is lit but still.
  SetPulsing(!claimed && reached && order == race.pointRewardCnt);
}

void ItemStageRaceReward::SetPulsing(bool pulsing) {
  // The tween goes back to its start first, so a cell that stops pulsing does not keep a scale
  // from the middle of a beat.
  twScale->Sample(0);
  twScale->SetEnabled(pulsing);
}

void ItemStageRaceReward::Paint(bool lit) {
  spBG->SetTint(GetBgColor(lit));
  lbValue->SetOutlineColor(lit ? kReachedStep.outline : kUnreachedStep.outline);
}

Color ItemStageRaceReward::GetBgColor(bool enable) {
  return enable ? kReachedStep.ground : kUnreachedStep.ground;
}

void ItemStageRaceReward::setCheck(bool check) { reward->SetActive(check); }

void ItemStageRaceReward::onClick_BG() {
  if (isEndCell) return;
  UserData& record = Me::Home();
  StageRaceData& race = record.raceData;
  if (race.IsRewardCntCheck(order)) return;
  // A tap out of turn gets a toast, but a tap on the next reward before its points are reached
  // does nothing.
  if (order != race.pointRewardCnt)
    return Ports::MainScreen().ShowToast("toast_pointpass_not_get_noti");
  if (race.racePoint < _needValue) return;

  // The count moves on before the payment, so from here this order no longer equals the count and
  // cannot be paid again. The save follows both, which stores the claim and its reward together.
  ++race.pointRewardCnt;
  reward->SetActive(true);
  Pay(record, _rIdx, _rValue);
  record.SaveData();
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::RACE, "reward",
      FirebaseHelper::Parameters{
          {"start", FirebaseHelper::GetStageNumberStringFromStageIndex(race.raceStartStage)},
          {"order", FormatValue(order, "D2")}});
  if (_onRecieveEnd) _onRecieveEnd();
}

}  // namespace cw
