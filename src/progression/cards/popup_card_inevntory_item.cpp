/*
 * Draws one card cell and opens the upgrade popup when it is tapped. `Init` stores the card, its
 * index and the options, then paints through `Draw`. The callback given to the upgrade popup leads
 * to `Reset`, which tells the cell's owner and paints again. The card may be null: the cell then
 * still shows the row's pictures and name, but has no level or copies.
 */
#include "progression/cards/popup_card_inevntory_item.h"

#include <utility>

#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/debug/debug_ui_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/card_gauge_ui.h"
#include "progression/cards/card_look.h"
#include "progression/cards/popup_upgrade_card.h"
#include "state/card_data.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {

CW_COMPONENT(PopupCardInevntoryItem);

void PopupCardInevntoryItem::Bind(Binder& bind) {
  bind.Ref("SpriteBackground", SpriteBackground);
  bind.Ref("SpriteBoundBackground", SpriteBoundBackground);
  bind.Ref("SpriteSideBoundBackground", SpriteSideBoundBackground);
  bind.Ref("SpriteImage", SpriteImage);
  bind.Ref("SpriteBatch", SpriteBatch);
  bind.Ref("LabelName", LabelName);
  bind.Ref("LabelBonus", LabelBonus);
  bind.Ref("cardGauge", gauge);
  bind.Ref("BtnClick", BtnClick);
  bind.Ref("ObjectDim", ObjectDim);
  bind.Ref("LevelFx", LevelFx);
  bind.Ref("redDotObject", redDotObject);
  bind.Click("OnClickItem", &PopupCardInevntoryItem::OnClickItem);
  bind.Click("OnHoverInOut", &PopupCardInevntoryItem::OnHoverInOut);
}

void PopupCardInevntoryItem::Init(std::shared_ptr<CardData> card, const CardRow& info,
                                  Options how) {
  data = std::move(card);
  cardIdx = info.key;
  options = std::move(how);
  // Comes last, since `Draw` reads the three fields set above.
  Draw(info);
}

void PopupCardInevntoryItem::Init(std::shared_ptr<CardData> card, const CardRow& info) {
  Init(std::move(card), info, {});
}

void PopupCardInevntoryItem::Draw(const CardRow& info) {
  const CardLook& look = CardLook::Of(info.Type);
  SpriteBackground->SetPicture(look.frame);
  SpriteBoundBackground->SetPicture(look.disc);
  SpriteSideBoundBackground->SetPicture(look.namePlate);
  SpriteImage->SetPicture(CardPortrait(cardIdx));
  SpriteBatch->SetPicture(CardMachineBadge(info));
  LabelName->SetText(info.Name());
  // A missing card shows a bonus of x1.
  LabelBonus->SetText(Format("x{0}", data ? data->BonusValue() : 1));
  gauge->setData(data.get());
  BtnClick->SetTappable(options.possibleClick);
  redDotObject->SetActive(options.isInventory && data && data->IsNew);
}

void PopupCardInevntoryItem::SetPossibleBatch(bool highlighted) { LevelFx->SetActive(highlighted); }

void PopupCardInevntoryItem::SetDim(bool dimmed) {
  ObjectDim->SetActive(dimmed);
  SpriteImage->SetGrey(dimmed);
}

void PopupCardInevntoryItem::HidePicture() { SetActive(SpriteImage, false); }

void PopupCardInevntoryItem::Reset() {
  // A cell without a card stops here, so its `onReset` does not run either.
  if (!data) return;
  // A copy, since the callback may fill this cell anew.
  if (const Action onReset = options.onReset) onReset();
  // Uses whatever card the callback has left in the cell.
  Redraw();
}

void PopupCardInevntoryItem::OnHoverInOut() {
  // Skips a cell that holds no card index.
  if (cardIdx == kNoCard) return;
  if (const CardRow* info = Metadata::Card().GetInfo(cardIdx)) {
    SpriteBackground->SetPicture(CardLook::Of(info->Type).frame);
  }
}

void PopupCardInevntoryItem::Redraw() {
  const CardRow* info = data ? data->cardInfo() : nullptr;
  if (info == nullptr) return;
  // Stays off until the next `Init`, so the red dot is gone after a redraw even if the card is
  // marked new.
  options.isInventory = false;
  Draw(*info);
}

void PopupCardInevntoryItem::OnClickItem() {
  MainUI* mainUI = TycoonFacade::mainUI();
  // Without the main screen the tap changes nothing, and the card stays marked as new.
  if (mainUI == nullptr) return;
  if (data) {
    // Cleared before the main screen updates its own red dot, so that the update already sees the
    // card as viewed.
    data->IsNew = false;
    mainUI->UpdateInventoryRedDot();
  }
  DebugUIManager::OnCardTapped(cardIdx);
  // The card is looked up again by index, not taken from `data`.
  mainUI->OpenUpgradeCardPopup(Metadata::Card().GetInfo(cardIdx), Me::Home().GetCard(cardIdx),
                               WhileAlive(this, [this] { Reset(); }), options.onEventShowing);
  // Read only after the popup has been asked for, and skipped if there is none.
  if (relateItem && mainUI->UpgradePopup) {
    mainUI->UpgradePopup->showHud(true);
    mainUI->UpgradePopup->setRelatedPopup();
  }
}

}  // namespace cw
