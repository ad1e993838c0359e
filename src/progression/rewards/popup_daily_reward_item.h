#pragma once

#include "engine/scene/component.h"

namespace cw {

class Label;
class RewardItem;

/// One day of the daily reward's track.
class PopupDailyRewardItem : public Component {
 public:
  void Init(int day, int reward_idx, int reward_value, bool isRewarded);
  /// Lights up the day that the claim button would pay.
  void SetDue(bool isDue);

  void Bind(Binder& bind) override;

 private:
  Handle<Label> LabelDay;
  Handle<RewardItem> rewardItem;
  Handle<Object> ObjectRewarded;
  Handle<Object> ObjectDue;
};

}  // namespace cw
