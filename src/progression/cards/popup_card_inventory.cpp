/*
 * Fills a grid with one cell per listed card of the current game and lets the player re-sort it.
 * Show and the checkboxes both go through ChangeSortType, which sorts the card table, refills the
 * cells and moves the tick. The cells are kept in items and reused from one sort to the next. Both
 * ways out, the close button and the related cards, clear the new marks on the owned cards before
 * the red dot is updated.
 */
#include "progression/cards/popup_card_inventory.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/debug.h"
#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "state/card_data.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {

CW_COMPONENT(PopupCardInventory);

std::vector<const CardRow*> PopupCardInventory::GetSortCardItems(SortType type) {
  std::vector<const CardRow*> cards;
  for (const auto& [idx, card] : Metadata::Card().Infos()) {
    const bool hasTier = card.Type != CARDTYPE::NONE && card.Type != CARDTYPE::MOLD;
    if (hasTier && (IsEventGame() || !card.IsEventCard())) cards.push_back(&card);
  }
  // The sort is stable because ties must keep the table's order: by Index the second half of each
  // key is NONE, so cards differ in ExistValue alone, while Rare goes on to compare the type.
  std::ranges::stable_sort(cards, {}, [type](const CardRow* card) {
    return std::pair(card->ExistValue(), type == SortType::Rare ? card->Type : CARDTYPE::NONE);
  });
  return cards;
}

void PopupCardInventory::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("cellModel", cellModel);
  bind.Ref("Grid", grid);
  bind.Ref("ScrollView", scrollView);
  bind.Ref("btnRelated", btnRelated);
  bind.Ref("objRelated_reddot", objRelated_reddot);
  bind.Refs("checkBoxes", checkBoxes);
  bind.Refs("ticks", ticks);
  bind.Click("onClick_Related", &PopupCardInventory::onClick_Related);
}

void PopupCardInventory::OnCreate() {
  // A button's position is taken as its SortType, so the template has to list Index first and Rare
  // second.
  for (std::size_t i = 0; i < checkBoxes.size(); ++i) {
    checkBoxes[i]->onClick.Connect(this, [this, i] { ChangeSortType(static_cast<SortType>(i)); });
  }
}

void PopupCardInventory::Show() {
  popup_base_ui::Show();
  ChangeSortType(SortType::Index);
  btnRelated->SetActive(!IsEventGame());
  objRelated_reddot->SetActive(Me::Home().isAllRelatedAlarm());
}

void PopupCardInventory::ChangeSortType(SortType type) {
  CW_DEBUG(Log(std::string("Change To: ") + (type == SortType::Rare ? "Rare" : "Index")));
  UpdateItems(GetSortCardItems(type));
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    ticks[i]->SetActive(static_cast<SortType>(i) == type);
  }
}

void PopupCardInventory::UpdateItems(const std::vector<const CardRow*>& cards) {
  // Both sorts return the same number of cards, so with 40 cards the first call makes 40 cells and
  // a re-sort makes none.
  while (items.size() < cards.size()) {
    items.emplace_back(Instantiate<PopupCardInevntoryItem>(*cellModel, &grid->Owner()));
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto card = Me::Home().GetCard(cards[i]->key);
    items[i]->Owner().SetName(Format("Card{0}", cards[i]->key));
    items[i]->Init(card, *cards[i], {.isInventory = true});
    items[i]->SetDim(!card);
  }
  grid->Reposition();
  scrollView->ResetPosition();
}

void PopupCardInventory::onClick_Related() {
  if (!is_valid_popup()) return;
  OnClickClose();
  TycoonFacade::mainUI()->OpenRelatedPopup();
}

void PopupCardInventory::OnClickClose() {
  for (const auto& [idx, card] : Me::Home().cards) card->IsNew = false;
  TycoonFacade::mainUI()->UpdateInventoryRedDot();
  popup_base_ui::OnClickClose();
}

}  // namespace cw
