#pragma once

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "events/points/pass_track.h"

namespace cw {

class Animator;
class Label;
class Sprite;
class Tween;

/// The reward of one step on one track of the pass.
class ItemPointPassReward : public Component {
 public:
  void setRewardItem(PassTrack ownTrack, int ownOrder);
  /// Follows the record: locked, reached or claimed, and pulsing while it is the one to take.
  void drawRewardState();
  /// Whether this is the track's next step, and can be claimed.
  bool IsPossibleGet() const;
  void startUnlockAni();
  /// The pulse of the step to take next, and its end at the resting size.
  void startTweenScale();
  void stopTweenScale();
  /// What the step gives: the item and how many.
  int getRewardIdx() const;
  int getRewardValue() const;

  void Bind(Binder& bind) override;

  Signal<> onTapped;

 private:
  void OnEnable() override { stopUnlockAni(); }
  void OnClick_Get() { onTapped.Emit(); }
  void stopUnlockAni();

  PassTrack track;
  int order = 0;

  Handle<Sprite> spBG;
  Handle<Sprite> spIcon;
  Handle<Label> lbValue;
  Handle<Object> spLock;
  Handle<Object> rewardGetBG;
  Handle<Object> rewardGetEff;
  Handle<Tween> twScale;
  Handle<Object> fx_Unlock;
  Handle<Animator> animator;
};

}  // namespace cw
