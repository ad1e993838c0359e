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
  const PassTrack::Reward reward = track.RewardAt(order);
  spIcon->SetPicture(ConstString::GetPointPassIconString(reward.type));
  lbValue->SetText(Format("x{0}", reward.value));
}

void ItemPointPassReward::drawRewardState() {
  const bool claimed = track.IsClaimed(order);
  const StepColors& ahead = track.IsPremium() ? kUnreachedPremiumStep : kUnreachedStep;
  const StepColors& colors = claimed || track.IsReached(order) ? kReachedStep : ahead;
  spBG->SetTint(colors.ground);
  lbValue->SetOutlineColor(colors.outline);
  rewardGetBG->SetActive(claimed);
  spLock->SetActive(!track.IsOpen());
  SetPulsing(IsPossibleGet());
}

bool ItemPointPassReward::IsPossibleGet() const {
  return order == track.Next() && track.CanClaim(order);
}

void ItemPointPassReward::SetPulsing(bool pulsing) {
  rewardGetEff->SetActive(pulsing);
  twScale->Sample(0);
  twScale->SetEnabled(pulsing);
}

void ItemPointPassReward::startUnlockAni() {
  if (!spLock->IsActiveSelf()) return;
  fx_Unlock->SetActive(true);
  animator->Play("Unlock");
}

void ItemPointPassReward::stopUnlockAni() { fx_Unlock->SetActive(false); }

}  // namespace cw
