/*
 * Opens the popups for cards, managers, part-time staff, the nut exchange and new finds. An opener
 * creates its popup from a template and, if that succeeds, passes its data to the popup's show
 * method at once, without queueing through Defer. The upgrade, related and new object popups are
 * also kept in members, which a later opening overwrites. Openers that take a row pointer return
 * on null before they create anything.
 */
#include <utility>

#include "mainscreen/main_ui.h"
#include "progression/cards/exchange/popup_nut_exchange.h"
#include "progression/cards/exchange/popup_nut_exchange_reward.h"
#include "progression/cards/popup_buy_card.h"
#include "progression/cards/popup_card_inventory.h"
#include "progression/cards/popup_factory_manager.h"
#include "progression/cards/popup_part_time.h"
#include "progression/cards/popup_upgrade_card.h"
#include "progression/cards/sets/popup_related.h"
#include "progression/cards/showcases/popup_new_factory.h"
#include "progression/cards/showcases/popup_new_object.h"
#include "progression/cards/showcases/popup_new_recipe.h"

namespace cw {

void MainUI::OpenPartTimeManager(int layer) {
  if (auto* popup = CreatePopup<PopupPartTime>(PopupPartTime::kTemplate)) popup->Show(layer);
}

void MainUI::OpenFactoryManager(FactoryManager& seat) {
  auto* popup = CreatePopup<PopupFactoryManager>(PopupFactoryManager::kTemplate);
  if (popup != nullptr) popup->Show(seat);
}

// The index is ignored: this overload shows the station view, while the one above shows a given
// seat.
void MainUI::OpenFactoryManager(int /*eventManagerIdx*/) {
  auto* popup = CreatePopup<PopupFactoryManager>(PopupFactoryManager::kTemplate);
  if (popup != nullptr) popup->ShowStation();
}

void MainUI::OpenCardInventoryPopup() {
  if (auto* popup = CreatePopup(PopupCardInventory::kTemplate)) popup->Show();
}

void MainUI::OpenUpgradeCardPopup(const CardRow* cardInfo, std::shared_ptr<CardData> cardData,
                                  Action onClose, ShowingCallback onEventShowing) {
  // Tested before creation because Show takes the row by reference; testing later would leave a
  // created popup that is never shown.
  if (cardInfo == nullptr) return;
  // The member is assigned even when creation fails, so it then becomes empty and does not keep
  // pointing at an earlier popup.
  UpgradePopup = CreatePopup<PopupUpgradeCard>(PopupUpgradeCard::kTemplate);
  if (!UpgradePopup) return;
  UpgradePopup->Show(*cardInfo, std::move(cardData), std::move(onEventShowing));
  // An empty onClose is not set, so onEventClose stays as it was after Show.
  if (onClose) UpgradePopup->onEventClose.Set(std::move(onClose));
}

void MainUI::OpenBuyCardPopup(const CardRow* cardInfo, std::shared_ptr<CardData> cardData,
                              Action onEventBuy) {
  if (cardInfo == nullptr) return;
  auto* popup = CreatePopup<PopupBuyCard>(PopupBuyCard::kTemplate);
  if (popup != nullptr) popup->Show(*cardInfo, std::move(cardData), std::move(onEventBuy));
}

void MainUI::OpenRelatedPopup() {
  popupRelated = CreatePopup<PopupRelated>(PopupRelated::kTemplate);
  if (popupRelated) popupRelated->ShowRelatedPopup();
}

void MainUI::OpenBoltExchangePopup() {
  if (auto* popup = CreatePopup(PopupNutExchange::kTemplate)) popup->Show();
}

void MainUI::OpenBoltExchangeRewardPopup(int rewardValue) {
  auto* popup = CreatePopup<PopupNutExchangeReward>(PopupNutExchangeReward::kTemplate);
  if (popup != nullptr) popup->Show(rewardValue);
}

// Returns null when the popup could not be created. The list is passed on unchecked, even when it
// is empty.
PopupNewObject* MainUI::OpenNewObjectPopup(std::vector<const CardRow*> infoList) {
  popupNewObj = CreatePopup<PopupNewObject>(PopupNewObject::kTemplate);
  if (popupNewObj) popupNewObj->Show(std::move(infoList));
  return popupNewObj.Get();
}

// The stage data is handed over without a null test, so that case is left to the popup.
void MainUI::OpenNewFactoryPopup(std::string_view cakeSpriteName,
                                 std::shared_ptr<StageData> stageData, int prevValue,
                                 Action worldmapOnClickClose) {
  if (auto* popup = CreatePopup<PopupNewFactory>(PopupNewFactory::kTemplate)) {
    popup->Show(cakeSpriteName, std::move(stageData), prevValue, std::move(worldmapOnClickClose));
  }
}

void MainUI::OpenNewRecipePopup(const ProductRow* pInfo) {
  if (pInfo == nullptr) return;
  if (auto* popup = CreatePopup<PopupNewRecipe>(PopupNewRecipe::kTemplate)) popup->Show(*pInfo);
}

}  // namespace cw
