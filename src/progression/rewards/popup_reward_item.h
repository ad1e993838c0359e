#pragma once

#include <string>
#include <string_view>

#include "engine/data/big_int.h"
#include "engine/scene/component.h"
#include "state/reward_data.h"

namespace cw {

class Button;
class Label;
class ProgressBar;
class Sprite;

/// One line of a reward as a card, 174 by 240. A manager card also shows its level, and its copies
/// counting up.
class PopupRewardItem : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Item/PopupRewardItem";

  /// Shows the cell, or hides it for a line that has no look. Reads the current record.
  void Init(REWARDTYPE type, int idx, const BigInt& amount, const BigInt& prevCount);
  /// The last `Init` found something to show.
  bool HasLook() const { return hasLook; }
  void SetButtonEnabled(bool enabled);
  void StartUpdateBar();
  /// Shows the line multiplied, with a badge. The pass value stays as it is.
  void TurnOnMultiplierIcon(int multipliedValue);

  void Bind(Binder& bind) override;

 private:
  bool ShowItem(int idx);
  void ShowCard(int idx);
  void ShowAmount(const BigInt& amount);
  void ShowCount(const BigInt& count);
  void ReadNeededCopies();
  Routine CountUp();

  Handle<Sprite> SpriteBackground;
  Handle<Button> button;
  Handle<Sprite> SpriteBoundBackground;
  Handle<Label> LabelName;
  Handle<Sprite> SpriteImage;
  Handle<Object> ObjectCard;
  Handle<Label> LabelLevel;
  Handle<Label> LabelRemainingCount;
  Handle<ProgressBar> PBBar;
  Handle<Label> LabelAmount;
  Handle<Object> MultipliedIconObject;
  Handle<Label> MultipliedLabel;
  std::string CashBackground;

  REWARDTYPE currentType = REWARDTYPE::NONE;
  bool hasLook = false;
  BigInt getAmount;
  BigInt startCount;
  BigInt curCount;
  BigInt targetCount;
  int cardIdx = 0;
  /// The copies that the card's next level takes; 0 at the last level.
  int maxCount = 0;
  RoutineHandle counting;
};

}  // namespace cw
