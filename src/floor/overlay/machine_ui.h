#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"
#include "floor/overlay/upgrade_offer.h"

namespace cw {

class Button;
class Label;
class ProgressBar;
class Sprite;
class Tween;

/// The upgrade widget beside the press or a line: what it makes, its level, and the button that
/// buys more.
class MachineUI : public Component {
 public:
  /// Give a line, or for the press its stage.
  void Init(std::shared_ptr<FactoryData> line, std::shared_ptr<StageData> stage,
            std::string_view cakeImage);

  /// Follows the gold. Every sale changes that, so the redraw waits for the end of the frame, and
  /// for the widget to be on screen.
  void UpdateDatas() { isStale = true; }
  /// After something other than gold has changed the speed or the price.
  void refreshData() { UpdateDatas(); }
  /// In the UI's world units, as `UIRoot::FromFloor` gives them.
  void UpdatePos(Vec2 pos, Vec2 btnPos, Vec2 fingerPos);

  /// The button's tap, and its repeat while it is held.
  void OnClickUpgrade();
  void setVisibleTouchFinger(bool isVisible);
  void UpdateLabel(std::string_view text);
  /// For an arrow to point at.
  Object& PriceLabel() const;
  /// A price after the card sets' discount.
  static BigInt getNeedGold(const BigInt& needGold);

  void Bind(Binder& bind) override;

 private:
  void OnLateUpdate() override;

  UpgradeOffer Quote() const;
  void Buy(const UpgradeOffer& offer);
  bool IsOnScreen() const;
  void Redraw();
  void OnLanguageChanged();
  void DrawOutput();
  void DrawOffer(const UpgradeOffer& offer, bool affordable);
  void DrawBoost(bool boosted);
  bool IsMachineBusy() const;

  Handle<Label> LabelValue;
  Handle<Label> LabelValue2;
  Handle<Label> LabelLevel;
  Handle<Label> LabelPrice;
  Handle<Sprite> SpriteCake;
  Handle<Tween> TweenerCake;
  Handle<ProgressBar> PBLevel;
  Handle<ProgressBar> PBNextLevel;
  Handle<Button> btnUpgrade;
  Handle<Object> fingerUI;
  Handle<Object> spIconX2;
  Color normalLabelColor;
  Color normalLabelOutlineColor;
  Color doubleLabelColor;
  Color doubleLabelOutlineColor;

  std::shared_ptr<StageData> stageData;
  std::shared_ptr<FactoryData> factoryData;
  bool isNotiFinger = false;
  bool isStale = false;

  // What is on show, so that only a change is drawn.
  UpgradeOffer shownOffer;
  bool shownAffordable = false;
  bool shownBoost = false;
  std::optional<float> shownSpeed;
  std::optional<BigInt> shownGain;
};

}  // namespace cw
