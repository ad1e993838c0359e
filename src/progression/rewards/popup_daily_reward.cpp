/*
 * Draws the daily reward track from the user's record and lets the claim button advance it. Show
 * and each claim run Redraw, which fills the cells in table order and then sets the button from
 * the same record.
 */
#include "progression/rewards/popup_daily_reward.h"

#include <iterator>

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "progression/rewards/popup_daily_reward_item.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/daily_reward_info.h"
#include "ui/sound/sound_manager.h"

namespace cw {

CW_COMPONENT(PopupDailyReward);

void PopupDailyReward::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Refs("Items", Items);
  bind.Ref("BtnClaim", BtnClaim);
  bind.Click("OnClickClaim", &PopupDailyReward::OnClickClaim);
}

void PopupDailyReward::Show() {
  // Redraw indexes Items by row position, so with fewer cells than rows it would read past the
  // end.
  if (std::ssize(Items) != Metadata::DailyReward().Infos().size()) return OnClickClose();
  popup_base_ui::Show();
  Redraw();
}

void PopupDailyReward::Redraw() {
  const UserData& record = Me::Home();
  int position = 0;
  for (const DailyRewardRow& row : Metadata::DailyReward().Infos()) {
    PopupDailyRewardItem& cell = *Items[position];
    // With a DailyRewardCount of 2, cells 0 and 1 are marked as rewarded and only cell 2 can be
    // due.
    cell.Init(row.key, row.RewardIdx, row.RewardValue, position < record.DailyRewardCount);
    cell.SetDue(position == record.DailyRewardCount && record.PossibleReward());
    ++position;
  }
  UpdateButton();
}

void PopupDailyReward::UpdateButton() { BtnClaim->SetEnabled(Me::Home().PossibleReward()); }

void PopupDailyReward::OnClickClaim() {
  if (!is_valid_popup()) return;
  Me::Home().RewardDaily();
  SoundManager::Play("reward_01");
  Redraw();
}

}  // namespace cw
