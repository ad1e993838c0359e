#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class BigInt;
class Button;
class CardData;
class FactoryManagerSpine;
class Label;
class Particles;
class PopupCardInevntoryItem;
class Sprite;
struct CardRow;

/// Levels a card up for copies and nuts, then steps aside to show the new multiplier on the floor.
class PopupUpgradeCard : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupUpgradeCard";

  using popup_base_ui::Show;
  /// `card` is null for a card that is not owned. `onShowing` hears when the level-up starts and
  /// stops playing.
  void Show(const CardRow& cardInfo, std::shared_ptr<CardData> card,
            std::function<void(bool)> onShowing);
  void UpdateCard();

  void OnClickLevelup();
  void OnClickShop();
  void OnClickPopupConnectShop();
  void OnClickClose() override;

  void setRelatedPopup() { relatedPopup = true; }
  /// The popup's own currency bar, for when the main screen's is covered.
  void showHud(bool ani);
  void hideHud(bool ani);

  void Bind(Binder& bind) override;

 private:
  void WatchWallet();
  // The popup's own currency bar, one count each.
  void UpdateGold(const BigInt& gold);
  void UpdateGem(int gems);
  void UpdateNut(int nuts);
  void UpdateAdsCoin(int coins);
  void UpdatePrice();
  void UpdateGuide(bool possible);
  bool TakesTaps() const { return is_valid_popup() && !IsCloseBlocked(); }

  void ShowingPlay(bool isShowing);
  Routine PlayLevelupUI(int prevCopies, int prevNeeded);
  void PlayIngame();
  /// Each is false when the floor has nothing that the card works at.
  bool ShowAtStation();
  bool ShowAtLine();
  void ShowMultiplier(Object& anchor, const BigInt& multiplier, Action lower);

  Handle<PopupCardInevntoryItem> Item;
  Handle<FactoryManagerSpine> objectModel;
  Handle<Label> LabelTier;
  Handle<Label> LabelValue;
  Handle<Label> LabelNextValue;
  Handle<Label> LabelPrice;
  Handle<Label> LabelCaption;
  Handle<Sprite> spPriceIcon;
  Handle<Button> BtnLevelup;
  Handle<Button> BtnShop;
  Handle<Object> btnConnectShop;
  Handle<Object> objNoLevels;
  Handle<Object> tutoTooltip;
  Handle<Object> widgetHUD;
  Handle<Label> lbGoods_Gold;
  Handle<Label> lbGoods_Gem;
  Handle<Label> lbGoods_Nut;
  Handle<Label> lbGoods_AdsCoin;
  Handle<Sprite> spGoods_Nut;
  Handle<Object> LightFx;
  Handle<Particles> sparks;
  float FXDuration = 0.5f;
  Color shortPriceColor;
  /// The level-up button's face, which the top level trades for the finished one.
  std::string levelUpFace;

  const CardRow* currentCardInfo = nullptr;
  std::shared_ptr<CardData> cardData;
  std::function<void(bool)> onEventShowing;
  bool relatedPopup = false;
};

}  // namespace cw
