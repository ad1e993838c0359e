/*
 * Shows one card with its present and next bonus, and levels it up. Show stores the card and draws
 * it through UpdateCard, which also decides whether the button levels up, leads to the shop or
 * marks the top level. A level-up is recorded at once; PlayLevelupUI then animates the gauge and
 * hands over to PlayIngame, which redraws the card and shows the new multiplier on the floor where
 * it can. ShowingPlay blocks closing from the tap until that display ends, or until the gauge is
 * done if there is none.
 */
#include "progression/cards/popup_upgrade_card.h"

#include <string>
#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/debug.h"
#include "core/util.h"
#include "engine/anim/particles.h"
#include "engine/anim/tweens.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "events/station/factory_event_point.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory.h"
#include "floor/overlay/factory_ui.h"
#include "floor/rails/side_rail.h"
#include "floor/seats/factory_manager_spine.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/card_gauge_ui.h"
#include "progression/cards/card_look.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "progression/cards/seat_cards.h"
#include "progression/cards/sets/popup_related.h"
#include "state/card_data.h"
#include "state/me.h"
#include "state/shop_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "ui/effects/tween_progress_bar.h"
#include "ui/popup/back_button_listener.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr float kHudFadeSeconds = 0.5f;
constexpr std::string_view kLevelUpKey = "btn_levelup";
constexpr std::string_view kTopLevelKey = "popup_upgrade_top_level";
/// A card with no further level wears a gold button that cannot be pressed.
constexpr std::string_view kTopLevelFace = "Btn_Yellow";
/// What the widgets on the floor show for a price that is no longer asked.
constexpr std::string_view kNoPrice = "-";
/// The shop's chest that can hold a special card.
constexpr int kSpecialChestFocus = 2;

std::string NextValueText(const CardRow& info, const CardData* card) {
  // A card that is not owned counts as level 0, so its next value is that of level 1; an owned
  // card at level 4 asks for the row of level 5. Past the top, or where the row is missing, an
  // owned card shows the max label and an unowned one shows nothing.
  const int nextLevel = card != nullptr ? card->Level + 1 : 1;
  if (nextLevel > Metadata::CardUpgrade().GetMaxLevel(info.Type)) {
    return card != nullptr ? Localize(ConstString::StrMaxLevel) : "";
  }
  const CardUpgradeRow* next = Metadata::CardUpgrade().GetInfo(info.Type, nextLevel);
  if (next == nullptr) return card != nullptr ? Localize(ConstString::StrMaxLevel) : "";
  return Format("x{0}", next->BonusValue);
}

}  // namespace

CW_COMPONENT(PopupUpgradeCard);

void PopupUpgradeCard::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Value("fx-duration", FXDuration);
  bind.Value("short-color", shortPriceColor);
  bind.Ref("Item", Item);
  bind.Ref("objectModel", objectModel);
  bind.Ref("LabelTier", LabelTier);
  bind.Ref("LabelValue", LabelValue);
  bind.Ref("LabelNextValue", LabelNextValue);
  bind.Ref("LabelPrice", LabelPrice);
  bind.Ref("LabelCaption", LabelCaption);
  bind.Ref("spPriceIcon", spPriceIcon);
  bind.Ref("BtnLevelup", BtnLevelup);
  bind.Ref("BtnShop", BtnShop);
  bind.Ref("btnConnectShop", btnConnectShop);
  bind.Ref("objNoLevels", objNoLevels);
  bind.Ref("tutoTooltip", tutoTooltip);
  bind.Ref("widgetHUD", widgetHUD);
  bind.Ref("lbGoods_Gold", lbGoods_Gold);
  bind.Ref("lbGoods_Gem", lbGoods_Gem);
  bind.Ref("lbGoods_Nut", lbGoods_Nut);
  bind.Ref("lbGoods_AdsCoin", lbGoods_AdsCoin);
  bind.Ref("spGoods_Nut", spGoods_Nut);
  bind.Ref("LightFx", LightFx);
  bind.Ref("sparks", sparks);
  bind.Click("OnClickLevelup", &PopupUpgradeCard::OnClickLevelup);
  bind.Click("OnClickShop", &PopupUpgradeCard::OnClickShop);
  bind.Click("OnClickPopupConnectShop", &PopupUpgradeCard::OnClickPopupConnectShop);
}

void PopupUpgradeCard::Show(const CardRow& cardInfo, std::shared_ptr<CardData> card,
                            std::function<void(bool)> onShowing) {
  Show();
  // The popup keeps a bare pointer to the row, so the caller must pass one that stays in place
  // while the popup is open. All three fields are set before UpdateCard, which reads the row and
  // the card.
  currentCardInfo = &cardInfo;
  cardData = std::move(card);
  onEventShowing = std::move(onShowing);
  UpdateCard();
  WatchWallet();
}

void PopupUpgradeCard::WatchWallet() {
  UserData& record = Me::Home();
  record.OnChangeGold.Connect(this, &PopupUpgradeCard::UpdateGold);
  record.OnChangeCash.Connect(this, &PopupUpgradeCard::UpdateGem);
  record.OnChangeUpgradeCardItem.Connect(this, &PopupUpgradeCard::UpdateNut);
  record.OnChangeAdCoin.Connect(this, &PopupUpgradeCard::UpdateAdsCoin);
  spGoods_Nut->SetPicture(ConstString::GetIconString(DataIndex::UpgradeCardItem));
  // The signals report later changes; these calls fill in the amounts held now.
  UpdateGold(record.GetGold());
  UpdateGem(record.GetCash());
  UpdateNut(record.GetUpgradeItem());
  UpdateAdsCoin(record.GetAdCoin());
}

void PopupUpgradeCard::UpdateGold(const BigInt& gold) {
  lbGoods_Gold->SetText(Util::ConvertNumberToShort(gold));
}

void PopupUpgradeCard::UpdateGem(int gems) { lbGoods_Gem->SetText(FormatValue(gems)); }

void PopupUpgradeCard::UpdateNut(int nuts) { lbGoods_Nut->SetText(FormatValue(nuts)); }

void PopupUpgradeCard::UpdateAdsCoin(int coins) { lbGoods_AdsCoin->SetText(FormatValue(coins)); }

void PopupUpgradeCard::UpdateCard() {
  const CardRow& info = *currentCardInfo;
  const bool hasLevels = cardData && info.key != DataIndex::MoldManagerIdx;
  const bool possible = cardData && cardData->PossibleLevelup();
  // An owned card that cannot be levelled yet still has a live button when the shop is on offer:
  // possible is false, offersShop is true, and OnClickLevelup passes the tap on to the shop.
  const bool offersShop = hasLevels && !cardData->IsMaxLevel() &&
                          Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE);
  const bool isTopLevel = hasLevels && cardData->IsMaxLevel();
  // Kept on the first draw, before the face is ever swapped. Read later, it could pick up the gold
  // face and leave it on a card that can still level up.
  if (levelUpFace.empty()) levelUpFace = BtnLevelup->NormalSprite();
  SetActive(BtnLevelup, hasLevels);
  // Finished, not greyed: there is nothing left to buy, rather than something missing.
  BtnLevelup->SetEnabled(possible || offersShop || isTopLevel);
  BtnLevelup->SetTappable(!isTopLevel);
  BtnLevelup->SetNormalSprite(isTopLevel ? kTopLevelFace : levelUpFace);
  LabelCaption->SetKey(isTopLevel ? kTopLevelKey : kLevelUpKey);
  SetActive(BtnShop, !cardData);
  btnConnectShop->SetActive(offersShop);
  objNoLevels->SetActive(cardData && !hasLevels);

  // The cell's own tap is off because it would open this same kind of popup again.
  Item->Init(cardData, info, {.possibleClick = false});
  Item->HidePicture();
  const std::string_view tierKey = CardLook::Of(info.Type).tierKey;
  LabelTier->SetKey(tierKey.empty() ? ConstString::StrMold : tierKey);
  LabelValue->SetText(Format("x{0}", cardData ? cardData->BonusValue() : 1));
  LabelNextValue->SetText(NextValueText(info, cardData.get()));
  objectModel->setCardData(info, /*isCard=*/true);
  UpdatePrice();
  UpdateGuide(possible && hasLevels);
}

void PopupUpgradeCard::UpdatePrice() {
  if (!cardData) return;
  spPriceIcon->SetPicture(ConstString::GetIconString(DataIndex::UpgradeCardItem));
  const bool isTopLevel = cardData->IsMaxLevel();
  LabelPrice->SetText(isTopLevel ? std::string(kNoPrice) : FormatValue(cardData->NeedItemCount()));
  LabelPrice->SetTint(isTopLevel || cardData->IsEnoughUpgradeItemCount() ? kWhite
                                                                         : shortPriceColor);
}

void PopupUpgradeCard::UpdateGuide(bool possible) {
  const bool isLesson = !Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::UPGRADE_MANAGER);
  // The tooltip belongs to the lesson card while it cannot be levelled. The arrow below goes to
  // the button for whichever card can be, as long as the lesson is open.
  tutoTooltip->SetActive(isLesson && !possible && currentCardInfo->key == kLessonCardIdx);
  if (isLesson && possible) {
    TycoonFacade::mainUI()->ShowTutorialArrow(BtnLevelup->Owner(), ARROWPOSTYPE::BOTTOM);
  }
}

void PopupUpgradeCard::OnClickLevelup() {
  CW_DEBUG(Log("Toast Test: OnClickLevelup Function Call"));
  if (!cardData || !TakesTaps()) return;
  if (!cardData->PossibleLevelup()) return OnClickPopupConnectShop();

  // Read before AddLevel, because the gauge has to run from the old numbers to the new ones and
  // the card holds just the new ones afterwards.
  const int prevCopies = cardData->Exp();
  const int prevNeeded = cardData->NeedCardCount();
  // The level and the flag are recorded before the effect starts, so the effect merely displays a
  // result that is already settled.
  cardData->AddLevel();
  Me::Home().AddTutorialFlag(TUTORIAL_FLAG::UPGRADE_MANAGER);
  Me::Home().shopData.InitCardUpgradeLack(cardData->Idx);

  MainUI& mainUI = *TycoonFacade::mainUI();
  mainUI.ClearTutorialArrows();
  if (mainUI.popupRelated) mainUI.popupRelated->redrawDetailInfo();
  ShowingPlay(true);
  StartRoutine(PlayLevelupUI(prevCopies, prevNeeded));
}

// A call with true needs a later one with false, or this popup cannot be closed. The opener hears
// both: PopupFactoryManager, for one, blocks its own closing in between.
void PopupUpgradeCard::ShowingPlay(bool isShowing) {
  SetCloseBlocked(isShowing);
  if (onEventShowing) onEventShowing(isShowing);
  SetActive(objectModel, !isShowing);
  SetActive(BtnLevelup, !isShowing);
}

Routine PopupUpgradeCard::PlayLevelupUI(int prevCopies, int prevNeeded) {
  const int copies = cardData->Exp();
  const int needed = cardData->NeedCardCount();
  SoundManager::Play(ConstString::StrSFXLevelup);
  sparks->Play();
  LightFx->SetAlpha(1);
  AlphaTween::Begin(*LightFx, FXDuration, 0, Ease::InQuad);
  TweenProgressBar::Begin(Item->Gauge().Bar(), FXDuration,
                          CardGaugeUI::Share(prevCopies, prevNeeded),
                          CardGaugeUI::Share(copies, needed));

  // One copy goes per step: an effect of 2 seconds and a former need of 10 give steps of 0.2
  // seconds, in which 12 copies count down to 2. The test keeps a need of zero from dividing by
  // zero.
  const float interval = prevNeeded > 0 ? FXDuration / static_cast<float>(prevNeeded) : 0;
  int shownCopies = prevCopies;
  float sinceStep = 0;
  float elapsed = 0;
  while (elapsed < FXDuration) {
    co_await NextFrame();
    elapsed += Time::Delta();
    sinceStep += Time::Delta();
    // At most one step is taken per frame, so slow frames can leave the count above its goal when
    // the time runs out; UpdateCard in PlayIngame then redraws the cell from the card itself.
    if (shownCopies <= copies || sinceStep < interval) continue;
    sinceStep = 0;
    Item->Gauge().ShowCount(--shownCopies, needed);
  }
  PlayIngame();
}

void PopupUpgradeCard::PlayIngame() {
  UpdateCard();
  const bool hasFloor =
      TycoonFacade::factoryMgr() != nullptr && TycoonFacade::factoryUI() != nullptr;
  // Both branches use the floor and its UI without testing them, so hasFloor has to be asked
  // first.
  const bool isOnFloor =
      hasFloor && (currentCardInfo->IsEventCard() ? ShowAtStation() : ShowAtLine());
  // The effect has held the popup since the tap; on the floor the multiplier's end lets it go.
  if (!isOnFloor) ShowingPlay(false);
}

bool PopupUpgradeCard::ShowAtStation() {
  const Handle station = TycoonFacade::factoryMgr()->GetEventPoint();
  if (!station) return false;
  station->SetSpineSortLayer(ConstString::SortingLayerFrontEffect);
  TycoonFacade::factoryMgr()->PanTo(station->Owner().WorldPosition().y);
  // The station may be gone when the display ends, so the handle is tested again before the layer
  // is put back.
  ShowMultiplier(station->Owner(), station->GetPointBonusValue(), [station] {
    if (station) station->SetSpineSortLayer(ConstString::SortingLayerCharacter);
  });
  return true;
}

bool PopupUpgradeCard::ShowAtLine() {
  const Handle line = dynamic_cast<SideRail*>(TycoonFacade::factoryMgr()->GetRail(cardData->Idx));
  // The cast gives null for a rail that is not a SideRail, and without UITrans the display has
  // nothing to be anchored to. In these cases PlayIngame lets the popup go at once.
  if (!line || !line->IsOpened() || !line->UITrans) return false;
  // Read before the layer is raised, so that the line gets its own one back.
  const std::string layer = line->MachineSortingLayer();
  line->SetMachineSortingLayer(ConstString::SortingLayerFrontEffect);
  TycoonFacade::factoryMgr()->PanTo(line->pos().y);
  ShowMultiplier(*line->UITrans, line->factory->BonusValue(), [line, layer] {
    if (line) line->SetMachineSortingLayer(layer);
  });
  return true;
}

void PopupUpgradeCard::ShowMultiplier(Object& anchor, const BigInt& multiplier, Action lower) {
  TycoonFacade::mainUI()->backButtonListener().HideAll();
  const auto comeBack = [this, lower = std::move(lower)] {
    // Unblocking comes first, since OnClickClose does nothing while the close is blocked.
    ShowingPlay(false);
    lower();
    TycoonFacade::mainUI()->backButtonListener().UndoHide();
    OnClickClose();
  };
  // A display that cannot be made counts as one that ended at once.
  if (TycoonFacade::factoryUI()->ShowMachineMultiple(anchor, Format("{0}x", multiplier),
                                                     WhileAlive(this, comeBack)) == nullptr) {
    comeBack();
  }
}

void PopupUpgradeCard::OnClickShop() {
  if (!TakesTaps()) return;
  OnClickClose();
  back_button_listener::Clear();
  MainUI& mainUI = *TycoonFacade::mainUI();
  mainUI.OpenShopPopup(/*isShowArrows=*/true, nullptr, FocusTapIndexData::GachaBox,
                       currentCardInfo->Type == CARDTYPE::SPECIAL ? kSpecialChestFocus : 0);
  if (mainUI.popupRelated) mainUI.popupRelated->HideRelatedPopup();
}

// Reached from its own button and from OnClickLevelup when the card cannot be levelled.
void PopupUpgradeCard::OnClickPopupConnectShop() {
  if (!cardData || !TakesTaps()) return;
  TycoonFacade::mainUI()->OpenConnectShopPopup(
      cardData->Idx, onEventShowing, WhileAlive(this, [this] { UpdateCard(); }), relatedPopup);
}

void PopupUpgradeCard::OnClickClose() {
  if (!IsCloseBlocked()) popup_base_ui::OnClickClose();
}

void PopupUpgradeCard::showHud(bool ani) {
  widgetHUD->SetActive(true);
  widgetHUD->SetAlpha(0);
  AlphaTween::Begin(*widgetHUD, ani ? kHudFadeSeconds : 0, 1);
}

// The fade ends at alpha 0 with the object still active, while the plain way switches it off.
// showHud sets both again, so it works after either. With ani, a HUD that is already off is left
// alone.
void PopupUpgradeCard::hideHud(bool ani) {
  if (!ani) {
    widgetHUD->SetActive(false);
  } else if (widgetHUD->IsActiveSelf()) {
    widgetHUD->SetAlpha(1);
    AlphaTween::Begin(*widgetHUD, kHudFadeSeconds, 0);
  }
}

}  // namespace cw
