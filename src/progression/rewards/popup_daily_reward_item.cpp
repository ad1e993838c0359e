/*
 * Fills one cell of the track: Init sets the day, the reward and the claimed mark, while SetDue
 * alone controls the due mark, so a full redraw calls both.
 */
#include "progression/rewards/popup_daily_reward_item.h"

#include "core/util.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "progression/rewards/reward_item.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {

CW_COMPONENT(PopupDailyRewardItem);

void PopupDailyRewardItem::Bind(Binder& bind) {
  bind.Ref("LabelDay", LabelDay);
  bind.Ref("rewardItem", rewardItem);
  bind.Ref("ObjectRewarded", ObjectRewarded);
  bind.Ref("ObjectDue", ObjectDue);
}

void PopupDailyRewardItem::Init(int day, int reward_idx, int reward_value, bool isRewarded) {
  LabelDay->SetText(LocalizeFormat("popup_daily_day", day));
  // An index without an item row leaves the reward's picture and amount as they were; the claimed
  // mark is still set.
  if (const ItemRow* item = Metadata::Item().GetInfo(reward_idx)) {
    rewardItem->SetTexture(item->Img(), Util::ConvertNumberToShort(reward_value));
  }
  ObjectRewarded->SetActive(isRewarded);
}

void PopupDailyRewardItem::SetDue(bool isDue) { ObjectDue->SetActive(isDue); }

}  // namespace cw
