#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class Label;
class Sprite;

/// Shown as the player first enters an event: it shows off the top reward of the event's pass,
/// the card at its last step, and leads to the premium pass.
class PopupLegendCard : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Event/PopupLegendCard";

  /// Closes at once for an event without a pass.
  void ShowLegendPopup(int eventIdx);
  /// Opens the premium pass, unless its second tier is owned already.
  void onClick_PremiumPass();

  void Bind(Binder& bind) override;

 private:
  void DrawCard(int cardIdx);

  Handle<Label> lbRewardPoint;
  Handle<Sprite> spReward_Normal;
  Handle<Sprite> spReward_Reward2;
  Handle<Object> objRewardCard;
  Handle<Sprite> spCardIcon;
  Handle<Sprite> spCard_Machine;
  Handle<Label> lbCardValue;
  Handle<Label> lbCardName;
  Handle<Button> btnPremiumPass;
  int eventIdx = 0;
};

}  // namespace cw
