/*
 * Shows the cards of one manager's seat and carries out the hire, either on a layer of the floor
 * or at the event station. SetData loads a seat and ShowStation the station; isEvent then decides
 * which source IsSeated and PossibleEquip ask. Loading, hiring and a closed card popup all lead to
 * Refresh, which redraws the cells and the button from that state. A change of gold alone takes
 * the shorter way through UpdateEquipGold. Closing drops the card arrow and the gold listener
 * before the base popup closes.
 */
#include "progression/cards/popup_factory_manager.h"

#include <cstddef>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/debug.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "floor/factory_mgr.h"
#include "floor/rails/base_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "progression/cards/card_look.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "shop/packages/package_item_manager.h"
#include "state/card_data.h"
#include "state/event_data.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr int kLessonStageIdx = DataIndex::StageBaseIdx + 3;
constexpr int kLessonMachineIdx = 40201;

/// Null where there is no line, or it is still closed.
BaseRail* OpenedRail(int layer) {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  // Callers pass layerIndex plus or minus one unchecked. From layer 0 the left side asks for -1,
  // which is refused here, so the arrow is hidden and TurnTo does nothing.
  BaseRail* rail = floor != nullptr && layer >= 0 ? floor->GetRailForIndex(layer) : nullptr;
  return rail != nullptr && rail->IsOpened() && rail->Seat() != nullptr ? rail : nullptr;
}

void ReportHire(int layer) {
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::STAGE,
      FirebaseHelper::GetUnderbarSaparatedString(StageParameter().value, "layer",
                                                 FormatValue(layer, "00"), "manager_set"),
      FirebaseHelper::Parameters{SeasonParameter()});
}

}  // namespace

CW_COMPONENT(PopupFactoryManager);

void PopupFactoryManager::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("LabelTitle", LabelTitle);
  bind.Ref("LabelExplain", LabelExplain);
  bind.Ref("LabelSeatBonus", LabelBonus);
  bind.Ref("lbMold_Text", lbMold_Text);
  bind.Refs("CardSlot", CardSlot);
  bind.Ref("BtnEquip", BtnEquip);
  bind.Ref("LabelEquipPrice", LabelEquipPrice);
  bind.Ref("SpriteManagerDim", SpriteManagerDim);
  bind.Ref("LabelDimNeedLevel", LabelDimNeedLevel);
  bind.Ref("objNeeds", objNeeds);
  bind.Ref("objSeated", objSeated);
  bind.Ref("LabelNeedLevel", LabelNeedLevel);
  bind.Ref("ObjectNeedLevelCheckIcon", ObjectNeedLevelCheckIcon);
  bind.Ref("LabelNeedPrice", LabelNeedPrice);
  bind.Ref("ObjectNeedPriceCheckIcon", ObjectNeedPriceCheckIcon);
  bind.Ref("ObjectLeftArrow", ObjectLeftArrow);
  bind.Ref("ObjectRightArrow", ObjectRightArrow);
  bind.Click("OnClickEquipManager", &PopupFactoryManager::OnClickEquipManager);
  bind.Click("OnClickLeft", &PopupFactoryManager::OnClickLeft);
  bind.Click("OnClickRight", &PopupFactoryManager::OnClickRight);
  // UpdateItems reads cards.shown at the index of each cell, so a longer CardSlot would run past
  // its end, and ManagerItem needs at least one cell to take the front of.
  if (CardSlot.size() != cards.shown.size()) bind.Error("a seat has four CardSlot cells");
}

void PopupFactoryManager::OnStart() {
  Me::Home().OnChangeGold.Connect(this, &PopupFactoryManager::UpdateEquipGold);
}

void PopupFactoryManager::Show() {
  popup_base_ui::Show();
  // On the first opening the other two ways in call this before they have loaded any cards, so the
  // redraw waits until Refresh has run once.
  if (isInit) Refresh();
}

void PopupFactoryManager::Show(FactoryManager& seat) {
  Show();
  SetData(seat);
  if (!IsEventGame() && Me::Home().CurrentStageIdx() == kLessonStageIdx && !IsSeated()) {
    if (layerIndex == TycoonHelper::MoldLayerIndex) {
      TycoonFacade::mainUI()->ShowTutorialArrow(BtnEquip->Owner(), ARROWPOSTYPE::TOP);
    } else if (seat.factoryIdx() == kLessonMachineIdx) {
      GuideToHire();
    }
  }
  GameAdManager::Instance().ShowBanner();
}

void PopupFactoryManager::ShowStation() {
  Show();
  // Has to be set before Refresh: without it IsSeated and PossibleEquip would ask factoryManager,
  // which this path does not fill, instead of the event's own record.
  isEvent = true;
  ObjectLeftArrow->SetActive(false);
  ObjectRightArrow->SetActive(false);
  lbMold_Text->SetActive(false);
  if (const EventPointMakerRow* station = CurrentStationRow(Me::Home())) {
    cards = SeatCards::OfStation(*station);
    price = station->OpenPrice;
  }
  Refresh();
}

void PopupFactoryManager::SetData(FactoryManager& seat) {
  factoryManager = &seat;
  layerIndex = seat.layerIndex();
  price = seat.price();
  ObjectLeftArrow->SetActive(OpenedRail(layerIndex - 1) != nullptr);
  ObjectRightArrow->SetActive(OpenedRail(layerIndex + 1) != nullptr);
  lbMold_Text->SetActive(layerIndex == TycoonHelper::MoldLayerIndex);

  const auto& stage = Me::Home().CurrentStageData;
  cards = stage ? SeatCards::OfLayer(*stage, layerIndex).value_or(SeatCards{}) : SeatCards{};
  Refresh();
  GuideToLevelUp();
}

void PopupFactoryManager::TurnTo(int layer) {
  // The station has no pages to turn, and a level-up lesson keeps its seat because its arrow
  // points at a card shown here.
  if (isEvent || isTutorial || !is_valid_popup()) return;
  const BaseRail* rail = OpenedRail(layer);
  if (rail == nullptr) return;
  SetData(*rail->Seat());
  TycoonFacade::factoryMgr()->PanTo(rail->pos().y);
}

bool PopupFactoryManager::IsPress() const {
  return !isEvent && layerIndex == TycoonHelper::MoldLayerIndex;
}

bool PopupFactoryManager::IsSeated() const {
  return isEvent ? Me::Home().eventData.manager : factoryManager && factoryManager->IsEquiped();
}

bool PopupFactoryManager::PossibleEquip() const {
  // A seat on the floor answers for itself; the station is worked out here. With a needLevel of 3,
  // a card at level 2 is refused and one at level 3 passes. Gold is no part of the answer:
  // UpdateEquipGold adds it.
  if (!isEvent) return factoryManager && factoryManager->IsUpdateEquipCardLevel();
  const auto card = Me::Home().GetCard(cards.Manager());
  return !IsSeated() && card && card->Level >= cards.needLevel;
}

void PopupFactoryManager::Refresh() {
  isInit = true;
  LabelTitle->SetText(cards.title);
  LabelBonus->SetText(Format("x{0}", cards.Bonus(Me::Home())));
  UpdateItems();
  UpdateEquipUI();
}

void PopupFactoryManager::UpdateItems() {
  const PopupCardInevntoryItem::Options options{
      .onEventShowing = WhileAlive(this, [this](bool isReturn) { ActvieCloseReturn(isReturn); }),
      .onReset = WhileAlive(this, [this] { OnCardPopupClosed(); })};
  for (std::size_t i = 0; i < CardSlot.size(); ++i) {
    const int idx = cards.shown[i];
    const CardRow* info = idx != SeatCards::kNone ? Metadata::Card().GetInfo(idx) : nullptr;
    SetActive(CardSlot[i], info != nullptr);
    if (info == nullptr) continue;
    const auto card = Me::Home().GetCard(idx);
    CardSlot[i]->Init(card, *info, options);
    // The first cell is the manager's. Its shade is SpriteManagerDim, which UpdateEquipUI also
    // shows for a card that is owned but too low in level.
    CardSlot[i]->SetDim(i > 0 && !card);
  }
}

void PopupFactoryManager::UpdateEquipUI() {
  const bool isSeated = IsSeated();
  // True for a free seat whose manager card is missing or too low. Once the seat is taken it is
  // false, so the shade and the ring go away after the hire.
  const bool lacksCard = !isSeated && !PossibleEquip();
  objSeated->SetActive(isSeated);
  objNeeds->SetActive(!isSeated);
  SetActive(BtnEquip, !isSeated);
  SpriteManagerDim->SetActive(lacksCard);
  ManagerItem().SetPossibleBatch(lacksCard);
  ObjectNeedLevelCheckIcon->SetActive(!lacksCard);

  const int level = cards.needLevel;
  LabelNeedLevel->SetText(Format("{0}{1}", ConstString::StrLevelFmt, level));
  LabelDimNeedLevel->SetText(LocalizeFormat("popup_cardlist_need_lv", level));
  if (lacksCard) {
    LabelExplain->SetKey(level > 0 ? "popup_cardlist_need" : "popup_cardlist_manager_card_limit");
  } else {
    LabelExplain->SetText(LocalizeFormat("popup_cardlist_manager_price_limit", level));
  }
  LabelNeedPrice->SetText(Util::ConvertNumberToShort(price));
  LabelEquipPrice->SetText(LabelNeedPrice->Text());
  UpdateEquipGold();
}

void PopupFactoryManager::UpdateEquipGold() {
  // Gold equal to the price is enough. With a price of 500, gold of 500 and a card too low in
  // level, the price is ticked but the button stays off.
  const bool hasGold = Me::Home().GetGold() >= price;
  const bool canHire = hasGold && PossibleEquip();
  ObjectNeedPriceCheckIcon->SetActive(hasGold);
  BtnEquip->SetEnabled(canHire);
  BtnEquip->SetNormalSprite(canHire ? ConstString::StrEquipBtnImage : "Btn_Upgrade_1");
}

void PopupFactoryManager::OnCardPopupClosed() {
  Refresh();
  GuideToHire();
}

void PopupFactoryManager::OnClickEquipManager() {
  UserData& record = Me::Home();
  if (!is_valid_popup() || !record.CurrentStageData || IsSeated()) return;
  // The card is judged before the gold: a tap that lacks the card or its level is passed to the
  // manager's cell, whatever gold the player has.
  if (!record.GetCard(cards.Manager()) || !PossibleEquip()) {
    if (IsPress()) CW_DEBUG(Log("Factory Tutorial Test: OnClickItem"));
    return ManagerItem().OnClickItem();
  }
  if (record.GetGold() < price) return;
  if (isEvent) {
    HireAtStation();
  } else {
    HireAtSeat();
  }
}

void PopupFactoryManager::HireAtSeat() {
  UserData& record = Me::Home();
  const int managerIdx = cards.Manager();
  // The press keeps its manager on the stage record itself, the other seats on the record of their
  // line.
  if (IsPress()) {
    CW_DEBUG(Log("Factory Tutorial Test: Hire"));
    record.GetCard(managerIdx)->Equip(layerIndex);
    record.CurrentStageData->EquipCreateFactoryManager(managerIdx);
  } else if (const auto line = record.CurrentStageData->GetFactory(layerIndex)) {
    record.GetCard(managerIdx)->Equip(layerIndex);
    line->EquipManager(managerIdx);
  }
  record.AddGold(-price);
  factoryManager->EquipManagerFromPopup(managerIdx);
  // Has to follow EquipManagerFromPopup, since IsSeated asks the seat on the floor and not the
  // stage record.
  Refresh();
  TycoonFacade::factoryMgr()->PlayEquipManager(managerIdx);
  ReportHire(layerIndex);
}

void PopupFactoryManager::HireAtStation() {
  Me::Home().AddGold(-price);
  Me::Home().eventData.SetManager(true);
  Refresh();
  TycoonFacade::factoryMgr()->PlayEquipEventManager();
}

void PopupFactoryManager::GuideToLevelUp() {
  // Remembers whether the lesson was already done when this seat was shown. ResumeTutorial sets it
  // against the flag at closing to tell whether the lesson was finished in between.
  isClearUpgradeManager = Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::UPGRADE_MANAGER);
  if (isClearUpgradeManager || IsSeated() || PossibleEquip()) return;
  if (cards.Manager() != kLessonCardIdx || !Me::Home().GetCard(kLessonCardIdx)) return;
  isTutorial = true;
  tutorialArrow =
      TycoonFacade::mainUI()->ShowTutorialArrow(ManagerItem().Owner(), ARROWPOSTYPE::TOP);
}

void PopupFactoryManager::GuideToHire() {
  if (!IsLessonSeat() || !PossibleEquip()) return;
  TycoonFacade::mainUI()->ClearTutorialArrows();
  TycoonFacade::mainUI()->ShowTutorialArrow(BtnEquip->Owner(), ARROWPOSTYPE::TOP);
}

bool PopupFactoryManager::IsLessonSeat() const {
  return factoryManager && factoryManager->tutorialIndicatorContents->IsActiveSelf();
}

void PopupFactoryManager::RemoveCardArrow() {
  // Arrows are reused, so this one may point elsewhere by now.
  if (tutorialArrow && tutorialArrow->Target() == &ManagerItem().Owner()) {
    tutorialArrow->DestroyArrow();
  }
  tutorialArrow = nullptr;
}

void PopupFactoryManager::ResumeTutorial() {
  if (isClearUpgradeManager) return;
  TycoonFacade::mainUI()->ClearTutorialArrows();
  // Suppose the flag was unset when the seat was shown, a level-up then set it and the manager was
  // hired: the floor's tutorial is checked again from here. Without the hire the arrows are just
  // cleared.
  if (IsSeated() && Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::UPGRADE_MANAGER)) {
    TycoonFacade::factoryMgr()->CheckTutorial();
  }
}

void PopupFactoryManager::OnClickClose() {
  if (!is_valid_popup()) return;
  RestoreBanner();
  RemoveCardArrow();
  // While a level-up plays the close stops here, so the gold listener, the tutorial step and the
  // pack offer wait for a close that goes through.
  if (IsCloseBlocked()) return;
  Me::Home().OnChangeGold.Disconnect(this);
  ResumeTutorial();
  OfferLastEventPack();
  TycoonFacade::mainUI()->ShowTutorialArrowStage3_MoldManager();
  popup_base_ui::OnClickClose();
}

void PopupFactoryManager::OfferLastEventPack() const {
  // The pack comes up while the manager's card is missing or too low; a hire that lacks nothing
  // but gold does not bring it up.
  if (!IsEventGame() || IsSeated() || PossibleEquip()) return;
  const PackageItemManager* packages = PackageItemManager::Instance();
  if (packages != nullptr && packages->IsLastEventPack()) {
    TycoonFacade::mainUI()->OpenLastEventPackPopup();
  }
}

}  // namespace cw
