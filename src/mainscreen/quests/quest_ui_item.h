#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"

namespace cw {

class Button;
class Label;
class PositionTween;
class ProgressBar;
class QuestData;
class Sprite;
class StageData;
class Tween;
struct QuestRow;

/// One row of the quest bar.
class QuestUIItem : public Component {
 public:
  /// The quest must have a row, and belong to the current stage. Showing it accepts it.
  void SetData(std::shared_ptr<QuestData> quest);
  void Hide();
  void PlayEffect();
  void OnClickAccept();
  void OnClickOpenPopup();

  /// 0 while hidden.
  int Order() const;
  bool PossibleClear() const;

  void Bind(Binder& bind) override;

 private:
  void DrawIcons(const QuestRow& quest, const StageData& stage);
  void DrawClaimMarker(const StageData& stage);
  void DrawProgress();

  Handle<Sprite> SpriteIcon;
  Handle<Sprite> SpriteIcon_2;
  Handle<Sprite> SpriteCakeIcon;
  Handle<Sprite> SpriteChest;
  Handle<Label> LabelText;
  Handle<ProgressBar> PBClear;
  Handle<Label> LabelClear;
  Handle<Object> ObjectReward;
  Handle<PositionTween> ObjectRewardPositionAni;
  Handle<Button> BtnBG;
  Handle<Tween> ScaleAni;
  std::string Effect;
  /// The two heights between which the claim marker bobs, over the row or under it.
  Vec2 bobAbove;
  Vec2 bobBelow;

  std::shared_ptr<QuestData> data;
  /// The counter shown last, of whichever quest.
  std::optional<BigInt> saveCurValue;
};

}  // namespace cw
