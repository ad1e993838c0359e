/*
 * Runs the cakes of one event and their group reward. setEventCakeList deals the rows out to the
 * cells and has to come first; the cells then call drawReward through their callback, so the count
 * and the button follow a change. Whether the reward is due is worked out from the saved record
 * each time and not stored.
 */
#include "progression/stages/cake_event_collection.h"

#include <algorithm>

#include "core/const_string.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "progression/stages/cake_collection.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/stages/stage_collection_info.h"

namespace cw {
namespace {

StageCollectionData& Collection() { return Me::GetBaseHome().collectionData; }

}  // namespace

CW_COMPONENT(CakeEventCollection);

void CakeEventCollection::Bind(Binder& bind) {
  bind.Ref("lbEventName", lbEventName);
  bind.Ref("lbEventCnt", lbEventCnt);
  bind.Ref("btnReward", btnReward);
  bind.Ref("spReward", spReward);
  bind.Ref("lbReward", lbReward);
  bind.Ref("lbRewardComplete", lbRewardComplete);
  bind.Refs("cakeCollections", cakeCollections);
  bind.Click("onClick_Reward", &CakeEventCollection::onClick_Reward);
}

void CakeEventCollection::setEventCakeList(std::span<const StageCollectionRow> rows) {
  // Views the rows without copying them, so they must stay alive as long as this component reads
  // infos.
  infos = rows;
  group = infos.front().GroupIdx;
  int order = 0;
  // Cells past the rows get an order too, so that setCake can hide them before resize drops them:
  // with 12 cells and 8 rows, cells 9 to 12 are hidden and then forgotten.
  for (const Handle<CakeCollection>& cake : cakeCollections) {
    cake->setCake(group, ++order, [this] { drawReward(); });
  }
  cakeCollections.resize(std::min(cakeCollections.size(), infos.size()));
  lbEventName->SetKey(Format("event_title_{0}", group));
  drawReward();
}

void CakeEventCollection::drawReward() {
  const bool isTaken = Collection().IsCollectionGroupReward(group);
  lbEventCnt->SetText(Format("({0} / {1})", getEnableCakeCount(), infos.size()));
  spReward->SetPicture(
      ConstString::GetIconString(infos.front().G_Reward_Idx, /*nonGameType=*/true));
  lbReward->SetText(Format("+{0}", infos.front().G_Reward_Value));
  // isAllCake turns false once the reward is taken, so the button is enabled just between the last
  // cake and the claim. After that it gives way to lbRewardComplete.
  btnReward->SetEnabled(isAllCake());
  btnReward->SetNormalSprite(isAllCake() ? "Btn_Upgrade_2" : "Btn_Upgrade_1");
  SetActive(btnReward, !isTaken);
  lbRewardComplete->SetActive(isTaken);
}

int CakeEventCollection::getEnableCakeCount() const {
  return static_cast<int>(std::ranges::count_if(infos, [this](const StageCollectionRow& row) {
    return Collection().IsCollection(group, row.Idx);
  }));
}

bool CakeEventCollection::isAllCake() const {
  // Without the empty check 0 of 0 cakes would count as complete, and onClick_Reward would read
  // the front of an empty span.
  return !infos.empty() && !Collection().IsCollectionGroupReward(group) &&
         getEnableCakeCount() == std::ssize(infos);
}

bool CakeEventCollection::isView() const {
  return std::ranges::any_of(cakeCollections, &CakeCollection::isCakeView);
}

void CakeEventCollection::setCakesView() {
  // Writes the record but redraws nothing, so dots already lit stay until setCakesHideReddot.
  std::ranges::for_each(cakeCollections, &CakeCollection::setCakeView);
}

void CakeEventCollection::setCakesHideReddot() {
  std::ranges::for_each(cakeCollections, &CakeCollection::HideRedDot);
}

void CakeEventCollection::onClick_Reward() {
  if (!isAllCake()) return;
  const StageCollectionRow& first = infos.front();
  // Marked and paid before the save, so that one SaveData covers both. The mark also makes
  // isAllCake refuse the next tap.
  Collection().SetCollectionGroupReward(group);
  Me::GetBaseHome().AddItemCount(first.G_Reward_Idx, first.G_Reward_Value);
  Me::GetBaseHome().SaveData();
  FlyCollectionReward(btnReward->Owner(), first.G_Reward_Idx);
  drawReward();
}

}  // namespace cw
