/*
 * Runs a repeating cycle of waiting, crossing and choosing the next load. `Init` sets the path and
 * the timing and calls `Hide`, which resets the wait and draws the next reward; `OnUpdate` starts
 * the crossing when the wait is over. The end of the flight or a tap leads back to `Hide`, so each
 * load is chosen before its wait begins.
 */
#include "shop/boosts/fly_ads_object.h"

#include <string>
#include <utility>
#include <vector>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/anim/rig.h"
#include "engine/anim/tweens.h"
#include "engine/host/host.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/boosts/fly_reward.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {
namespace {

/// The balloon starts and ends this far beyond its anchors, out of sight.
constexpr float kOffscreen = 100;
// The tuning weights are measured against this as percentages.
constexpr float kMaxRoll = 100;

struct Candidate {
  int kind;
  int weight;
};

// An empty name stands for a kind that has no clip here.
std::string ClipOf(int kind, bool boosted) {
  if (kind == DataIndex::UpgradeCardItem) return IsEventGame() ? "Ad_Seed_Idle2" : "Ad_Nut_Idle2";
  if (kind == FlyReward::kGold) return boosted ? "Ad_Money_Idle3" : "Ad_Money_Idle2";
  return {};
}

}  // namespace

CW_COMPONENT(FlyAdsObject);

void FlyAdsObject::Bind(Binder& bind) {
  bind.Ref("Tweener", Tweener);
  bind.Ref("ObjectRenderer", ObjectRenderer);
  bind.Ref("spine", spine);
  bind.Ref("objX2", objX2);
  bind.Click("OnClickObject", &FlyAdsObject::OnClickObject);
}

void FlyAdsObject::Init(std::shared_ptr<StageData> stage, float waitTime, Vec2 from, Vec2 to,
                        float duration) {
  stageData = std::move(stage);
  elapsedTimer = 0;
  // Counted from `Hide`, so a wait of 30 and a duration of 10 put 40 seconds between the end of
  // one crossing and the start of the next.
  elapsedTime = waitTime + duration;
  Tweener->from = {from.x - kOffscreen, from.y};
  Tweener->to = {to.x + kOffscreen, to.y};
  Tweener->duration = duration;
  Tweener->finished.Connect(this, &FlyAdsObject::Hide);
  Hide();
}

void FlyAdsObject::setRewardType() {
  if (!stageData) return;
  const bool isEvent = IsEventGame();
  // Events offer both kinds from their first stage on; the main game holds each back until its
  // tuned stage.
  const int goldFrom = isEvent ? DataIndex::FirstStageIdx : Tuning().Ad_fly_start_stage;
  const int nutFrom = isEvent ? DataIndex::FirstStageIdx : Tuning().Ad_fly_nut_start_stage;
  std::vector<Candidate> candidates;
  if (stageData->Idx >= goldFrom) candidates.push_back({FlyReward::kGold, Tuning().Ad_fly_ratio});
  if (stageData->Idx >= nutFrom) {
    candidates.push_back({DataIndex::UpgradeCardItem, Tuning().Ad_fly_nut_ratio});
  }
  objX2->SetActive(false);
  if (candidates.empty()) {
    // With nothing to carry, `OnUpdate` does no more work, and the balloon stays away until `Init`
    // is called again.
    isReward = false;
    return;
  }
  // The weights are not scaled to the roll: above their sum, the last kind stays.
  const float roll = Host::Current().random.Range(0.0f, kMaxRoll);
  // With weights 70 and 20, a roll up to 70 picks gold and one up to 90 picks nuts. A roll of 95
  // leaves `rType` as it was; if nothing was ever picked, that is -1 and the value stays 0.
  int sum = 0;
  for (const Candidate& candidate : candidates) {
    sum += candidate.weight;
    if (static_cast<float>(sum) >= roll) {
      rType = candidate.kind;
      break;
    }
  }
  isReward = true;
  const bool boosted = rType == FlyReward::kGold && Me::Home().IsMultiplierActivated();
  objX2->SetActive(boosted);
  if (const std::string clip = ClipOf(rType, boosted); spine->HasClip(clip)) {
    spine->Play(clip, /*loop=*/true);
  }
  SetRewardValue();
}

void FlyAdsObject::SetRewardValue() {
  if (!stageData) return;
  if (rType == DataIndex::UpgradeCardItem) {
    rValue = FlyReward::NutAmount(*stageData);
  } else if (rType == FlyReward::kGold) {
    rValue = FlyReward::CarriedGold(*stageData, Me::Home().IsMultiplierActivated());
  }
}

void FlyAdsObject::OnUpdate() {
  if (!stageData || !isReward) return;
  elapsedTimer += Time::Delta();
  if (elapsedTimer < elapsedTime) return;
  elapsedTimer = 0;
  // A load worth nothing crosses unseen. The tween still runs, since its end is what calls `Hide`
  // and draws again.
  ObjectRenderer->SetActive(rValue != 0);
  Tweener->Restart();
}

void FlyAdsObject::OnClickObject() {
  // The renderer is active just during a visible crossing, so a late second tap is ignored.
  if (!ObjectRenderer->IsActiveSelf()) return;
  // The amount was set before the wait, and the stage or the boost may have changed since.
  SetRewardValue();
  if (MainUI* hub = TycoonFacade::mainUI()) hub->OpenAdsCurrencyPopup(rType, rewardUp);
  if (rType == FlyReward::kGold) {
    viewCnt = 0;
    rewardUp = 1;
  }
  // Must follow the popup call, because `Hide` draws the next load and overwrites `rType` and
  // `rValue`.
  Hide();
}

void FlyAdsObject::Hide() {
  elapsedTimer = 0;
  // A tapped balloon ends its flight here, so that the wait is counted from the tap alone.
  Tweener->Stop();
  ObjectRenderer->SetActive(false);
  setRewardType();
}

}  // namespace cw
