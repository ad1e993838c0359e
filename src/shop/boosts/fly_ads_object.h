#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"

namespace cw {

class PositionTween;
class Rig;
class StageData;

/// The balloon that crosses the floor now and then with gold or nuts. A tap opens the offer.
class FlyAdsObject : public Component {
 public:
  /// Arms the balloon: it waits `waitTime` and `duration`, then crosses from `from` to `to` in
  /// `duration` seconds, and does so again after each crossing or tap.
  void Init(std::shared_ptr<StageData> stageData, float waitTime, Vec2 from, Vec2 to,
            float duration);
  void OnClickObject();

  int RewardType() const { return rType; }
  const BigInt& RewardValue() const { return rValue; }

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  void setRewardType();
  void SetRewardValue();
  void Hide();

  Handle<PositionTween> Tweener;
  Handle<Object> ObjectRenderer;
  Handle<Rig> spine;
  Handle<Object> objX2;

  std::shared_ptr<StageData> stageData;
  int rType = -1;
  BigInt rValue = 0;
  bool isReward = false;
  float elapsedTimer = 0;
  float elapsedTime = 0;
  int rewardUp = 1;
  int viewCnt = 0;
};

}  // namespace cw
