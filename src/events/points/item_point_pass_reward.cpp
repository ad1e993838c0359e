/*
 * Draws one reward of the pass from its track and step order, and reports taps without claiming
 * anything itself. The track and order have to be set before any drawing, and the state is then
 * read from the record at each redraw.
 */
#include "events/points/item_point_pass_reward.h"

#include "core/const_string.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/points/ladder.h"

namespace cw {

CW_COMPONENT(ItemPointPassReward);

void ItemPointPassReward::Bind(Binder& bind) {
  bind.Ref("spBG", spBG);
  bind.Ref("spIcon", spIcon);
  bind.Ref("lbValue", lbValue);
  bind.Ref("spLock", spLock);
  bind.Ref("rewardGetBG", rewardGetBG);
  bind.Ref("rewardGetEff", rewardGetEff);
  bind.Ref("twScale", twScale);
  bind.Ref("fx_Unlock", fx_Unlock);
  bind.Ref("animator", animator);
  bind.Click("OnClick_Get", &ItemPointPassReward::OnClick_Get);
}

void ItemPointPassReward::setRewardItem(PassTrack ownTrack, int ownOrder) {
  track = ownTrack;
  order = ownOrder;
  // The order has to be a step of the pass, because the reward is read from its row without a
  // check.
  spIcon->SetPicture(ConstString::GetPointPassIconString(track.RewardAt(order).type));
  lbValue->SetText(Format("x{0}", getRewardValue()));
}

int ItemPointPassReward::getRewardIdx() const { return track.RewardAt(order).idx; }

int ItemPointPassReward::getRewardValue() const { return track.RewardAt(order).value; }

void ItemPointPassReward::drawRewardState() {
  const bool claimed = track.IsClaimed(order);
  const StepColors& ahead = track.IsPremium() ? kUnreachedPremiumStep : kUnreachedStep;
  // A claimed step keeps the reached colours whatever the value is now.
  const StepColors& colors = claimed || track.IsReached(order) ? kReachedStep : ahead;
  spBG->SetTint(colors.ground);
  lbValue->SetOutlineColor(colors.outline);
  rewardGetBG->SetActive(claimed);
  spLock->SetActive(!track.IsOpen());
  if (IsPossibleGet()) {
    startTweenScale();
  } else {
    stopTweenScale();
  }
}

// With steps 0 to 2 reached and none claimed, all three can be claimed but only step 0 pulses.
bool ItemPointPassReward::IsPossibleGet() const {
  return order == track.Next() && track.CanClaim(order);
}

void ItemPointPassReward::startTweenScale() {
  rewardGetEff->SetActive(true);
  twScale->Sample(0);
  twScale->SetEnabled(true);
}

void ItemPointPassReward::stopTweenScale() {
  rewardGetEff->SetActive(false);
  // Back to the start of the pulse before it is switched off, or the cell would stay at whatever
  // size it had.
  twScale->Sample(0);
  twScale->SetEnabled(false);
}

void ItemPointPassReward::startUnlockAni() {
  // The lock icon tells whether there is something to unlock, so this has to run before a redraw
  // hides it.
  if (!spLock->IsActiveSelf()) return;
  fx_Unlock->SetActive(true);
  animator->Play("Unlock");
}

// Also runs when the cell is enabled, so an effect left on does not show again.
void ItemPointPassReward::stopUnlockAni() { fx_Unlock->SetActive(false); }

}  // namespace cw
