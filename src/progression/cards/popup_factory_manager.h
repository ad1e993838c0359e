#pragma once

#include <string_view>
#include <vector>

#include "engine/data/big_int.h"
#include "progression/cards/seat_cards.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class FactoryManager;
class Label;
class PopupCardInevntoryItem;
class TutorialArrow;

/// The popup of a manager's seat: its cards, their bonus, what the hire still needs, and the hire.
/// It pages through the seats of the floor, or shows the one at the event station.
class PopupFactoryManager : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupFactoryManager";

  void Show(FactoryManager& seat);
  void ShowStation();
  /// Brings the popup back, with whatever a level-up has changed.
  void Show() override;

  void OnClickEquipManager();
  void OnClickLeft() { TurnTo(layerIndex - 1); }
  void OnClickRight() { TurnTo(layerIndex + 1); }
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  void SetData(FactoryManager& seat);
  void TurnTo(int layer);
  PopupCardInevntoryItem& ManagerItem() const { return *CardSlot.front(); }

  bool IsPress() const;
  bool IsSeated() const;
  /// The seat is free, and its card has the level.
  bool PossibleEquip() const;

  void Refresh();
  void UpdateItems();
  /// Holds the popup open while a card's level-up plays.
  void ActvieCloseReturn(bool isReturn) { SetCloseBlocked(isReturn); }
  void UpdateEquipUI();
  void UpdateEquipGold();
  void OnCardPopupClosed();

  void HireAtSeat();
  void HireAtStation();

  void GuideToLevelUp();
  void GuideToHire();
  bool IsLessonSeat() const;
  void RemoveCardArrow();
  void ResumeTutorial();
  /// In an event whose station still lacks its manager.
  void OfferLastEventPack() const;

  Handle<Label> LabelTitle;
  Handle<Label> LabelExplain;
  Handle<Label> LabelBonus;
  Handle<Object> lbMold_Text;
  std::vector<Handle<PopupCardInevntoryItem>> CardSlot;
  Handle<Button> BtnEquip;
  Handle<Label> LabelEquipPrice;
  Handle<Object> SpriteManagerDim;
  Handle<Label> LabelDimNeedLevel;
  Handle<Object> objNeeds;
  Handle<Object> objSeated;
  Handle<Label> LabelNeedLevel;
  Handle<Object> ObjectNeedLevelCheckIcon;
  Handle<Label> LabelNeedPrice;
  Handle<Object> ObjectNeedPriceCheckIcon;
  Handle<Object> ObjectLeftArrow;
  Handle<Object> ObjectRightArrow;

  /// Empty at the station.
  Handle<FactoryManager> factoryManager;
  int layerIndex = 0;
  SeatCards cards;
  BigInt price;
  bool isEvent = false;
  bool isInit = false;
  /// The level-up lesson has begun here, and holds the popup on this seat.
  bool isTutorial = false;
  bool isClearUpgradeManager = true;
  Handle<TutorialArrow> tutorialArrow;
};

}  // namespace cw
