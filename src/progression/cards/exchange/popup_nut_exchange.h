#pragma once

#include <memory>
#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class CardData;
class Label;
class PopupCardInevntoryItem;
class Sprite;

/// Offers nuts for spare copies of the manager card that the player has most of.
class PopupNutExchange : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupNutExchange";

  /// Goes away unseen when the player has no manager card.
  void Show() override;
  void OnClickExchage();

  void Bind(Binder& bind) override;

 private:
  Handle<PopupCardInevntoryItem> cardItem;
  Handle<Label> lbTitle;
  Handle<Label> lbDesc;
  Handle<Label> lbCardNeedValue;
  Handle<Sprite> spChangeIcon;
  Handle<Label> lbItemName;
  Handle<Label> lbBolt;

  std::shared_ptr<CardData> info;
};

}  // namespace cw
