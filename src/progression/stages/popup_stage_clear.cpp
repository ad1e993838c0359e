/*
 * Presents a finished stage's cake and chest and, on the claim, draws the rewards and moves the
 * player on to the next stage. Show must come first, since it stores the stage and the chest index
 * that the claim reads. OnLateUpdate pins the cake and box pictures to the bones of the animation,
 * and OnEndTweener brings up the claim button. A claim passes MayClaim, draws the chest, closes
 * the popup and advances the stage. StageArrival takes over from there, by way of the reward popup
 * if there are rewards.
 */
#include "progression/stages/popup_stage_clear.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/stages/stage_advance.h"
#include "progression/stages/stage_arrival.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "ui/animation_player.h"

namespace cw {
namespace {

constexpr std::string_view kCakeBone = "Cake";
constexpr std::array<std::string_view, 4> kBoxBones{"Cakebox1", "Cakebox2", "Cakebox3", "Cakebox4"};

}  // namespace

CW_COMPONENT(PopupStageClear);

void PopupStageClear::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("SpriteMainImage", SpriteMainImage);
  bind.Ref("LabelCakeName", LabelCakeName);
  bind.Refs("SpriteCakeBoxes", SpriteCakeBoxes);
  bind.Ref("SpriteChest", SpriteChest);
  bind.Ref("LabelCurrentGetAdd", LabelCurrentGetAdd);
  bind.Ref("LabelNextGetAdd", LabelNextGetAdd);
  bind.Ref("sprUpgradeItemIcon", sprUpgradeItemIcon);
  bind.Ref("BtnClaim", BtnClaim);
  bind.Ref("APClear", APClear);
  bind.Click("OnClickClaim", &PopupStageClear::Claim);
  bind.Click("OnEndTweener", &PopupStageClear::OnEndTweener);
}

void PopupStageClear::Show(std::shared_ptr<StageData> stage, const StageRow& nextStageInfo) {
  Show();
  if (!Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_NEXT_STAGE)) {
    // Kept so that OnClickClose can destroy it. Once the flag is set no arrow is made.
    tutorialArrow = TycoonFacade::mainUI()->ShowTutorialArrow(*BtnClaim, ARROWPOSTYPE::BOTTOM);
  }
  stageData = std::move(stage);
  const StageRow& row = *stageData->stageInfo();
  clear_reward_idx = row.ClearRewardIdx;

  DrawCakes();
  if (const ChestRow* chest = Metadata::Chest().GetInfo(clear_reward_idx)) {
    SpriteChest->SetPicture(chest->Img);
  }
  LabelCurrentGetAdd->SetText(Format("x{0}", row.GetAdd));
  LabelNextGetAdd->SetText(Format("x{0}", nextStageInfo.GetAdd));
}

void PopupStageClear::DrawCakes() {
  const ProductRow* product = stageData->productInfo();
  if (product == nullptr) return;
  // The picture of the highest level, with levels counted from 0: a product of 5 levels asks for
  // index 4.
  SpriteMainImage->SetPicture(product->getProductImg(product->TotalLevel - 1));
  LabelCakeName->SetText(product->ProductName());
  for (const Handle<Sprite>& box : SpriteCakeBoxes) box->SetPicture(product->getGiftImg());
}

void PopupStageClear::OnStart() {
  sprUpgradeItemIcon->SetPicture(ConstString::GetIconString(DataIndex::UpgradeCardItem));
  APClear->SetAnimation(0, "Stage_Clear", /*loop=*/false);
  // Queued on the same track, so the idle loop follows when the clear animation has run out.
  APClear->AddAnimation(0, "Stage_Clear_Idle", /*loop=*/true, /*delay=*/0);
}

void PopupStageClear::OnLateUpdate() {
  FollowBone(*SpriteMainImage, kCakeBone);
  // Bounded by both lists: 3 boxes use the first 3 bones, and a fifth box would keep its place.
  for (std::size_t i = 0; i < std::min(SpriteCakeBoxes.size(), kBoxBones.size()); ++i) {
    FollowBone(*SpriteCakeBoxes[i], kBoxBones[i]);
  }
}

void PopupStageClear::FollowBone(Sprite& picture, std::string_view bone) const {
  if (const auto position = APClear->GetBone(bone)) {
    // The bone's position does not include the player's scale: at scale 2 a bone at 10, 20 puts
    // the picture at 20, 40. A bone that is not found leaves the picture where it is.
    picture.Owner().SetLocalPosition(*position * APClear->Owner().LocalScale());
  }
}

void PopupStageClear::OnEndTweener() { BtnClaim->SetActive(true); }

bool PopupStageClear::MayClaim(bool cheat) const {
  // The cheat passes over this check alone; the next stage has to exist either way.
  if (!cheat && stageData->isClearedQuests) {
    Ports::MainScreen().ShowToast("toast_already_cleared_stage_quests");
    return false;
  }
  const int nextStageIdx = stageData->stageInfo()->NextStageIdx;
  if (!Metadata::Stage().GetInfos(CurrentGameType()).Contains(nextStageIdx)) {
    Ports::MainScreen().ShowToast("dont_exist_next_stage");
    return false;
  }
  return true;
}

void PopupStageClear::OnClickClaim(bool cheat) {
  if (clear_reward_idx == kNoChest || !stageData) return;
  Me::Home().shopData.RefreshCardFlag = true;
  if (!MayClaim(cheat)) return;

  // Read before AdvanceStage changes the stage, and captured by value below, so the callback does
  // not depend on this popup, which closes first.
  const StageArrival arrival{.nextStageIdx = stageData->stageInfo()->NextStageIdx,
                             .isSkipAds = Me::Home().IsSkipStageClearAds()};
  // A draw that yields nothing becomes an empty list, and the claim goes on without a reward
  // popup.
  const RewardList rewards = TycoonHelper::GetChestGacha(clear_reward_idx).value_or(RewardList{});
  if (!rewards.empty()) {
    const ChestRow& chest = *Metadata::Chest().GetInfo(clear_reward_idx);
    TycoonFacade::mainUI()->OpenRewardPopup(
        rewards, /*isAdDoubleEnable=*/false, [arrival] { arrival.Begin(); }, chest.BackImg,
        chest.FrontImg, chest.CoverImg);
  }
  OnClickClose();
  AdvanceStage(*stageData, rewards, cheat);
  // With rewards, Begin is left to the reward popup's callback; calling it here as well would
  // start the arrival twice.
  if (rewards.empty()) arrival.Begin();
}

void PopupStageClear::OnClickClose() {
  if (tutorialArrow) tutorialArrow->Owner().Destroy();
  popup_base_ui::OnClickClose();
}

}  // namespace cw
