#pragma once

#include <memory>
#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class AnimationPlayer;
class Label;
class Sprite;
class StageData;
class TutorialArrow;
struct StageRow;

/// Celebrates a finished stage. Its claim pays the stage's chest and moves on to the next stage.
class PopupStageClear : public popup_base_ui {
 public:
  using popup_base_ui::Show;
  /// The stage must have a row.
  void Show(std::shared_ptr<StageData> stage, const StageRow& nextStageInfo);

  /// With `cheat` the stage is cleared whatever its quests say.
  void OnClickClaim(bool cheat);
  void OnClickClose() override;
  void OnEndTweener();

  void Bind(Binder& bind) override;

 private:
  static constexpr int kNoChest = -1;

  void OnStart() override;
  void OnLateUpdate() override;
  void Claim() { OnClickClaim(/*cheat=*/false); }
  void DrawCakes();
  void FollowBone(Sprite& picture, std::string_view bone) const;
  /// Says why not in a toast.
  bool MayClaim(bool cheat) const;

  Handle<Sprite> SpriteMainImage;
  Handle<Label> LabelCakeName;
  std::vector<Handle<Sprite>> SpriteCakeBoxes;
  Handle<Sprite> SpriteChest;
  Handle<Label> LabelCurrentGetAdd;
  Handle<Label> LabelNextGetAdd;
  Handle<Sprite> sprUpgradeItemIcon;
  Handle<Object> BtnClaim;
  Handle<AnimationPlayer> APClear;
  Handle<TutorialArrow> tutorialArrow;

  /// Shared, since the claim has the record drop it.
  std::shared_ptr<StageData> stageData;
  int clear_reward_idx = kNoChest;
};

}  // namespace cw
