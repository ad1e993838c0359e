/*
 * Hires a part-timer for a seat, or leads the player to one when opened without a seat.
 * Show(layer) picks the side: the offers for a layer of 0 or more, the way to a seat for a
 * negative one. Both offers end in EquipPartTimeManager, which books the hire, writes it to the
 * stage record, updates the floor and closes the popup. While no hires are left, OnUpdate counts
 * down, and it redraws once there are some again.
 */
#include "progression/cards/popup_part_time.h"

#include "core/data_index.h"
#include "core/time_util.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "floor/factory_mgr.h"
#include "floor/rails/base_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "state/event_data.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr char kReportName[] = "parttime";
constexpr int kSecondsPerMinute = 60;
constexpr Vec2 kArrowOffset{0, 50};
constexpr float kArrowSeconds = 3;

struct ButtonLook {
  std::string_view picture;
  Color text;
  Color outline;
};

constexpr ButtonLook kInviting{"Btn_Upgrade_3", Color::FromBytes(0xFF, 0xFC, 0x66),
                               Color::FromBytes(0xE9, 0x57, 0x15)};
constexpr ButtonLook kIdle{"Btn_Upgrade_1", Color::FromBytes(0x4F, 0x4F, 0x4F),
                           Color::FromBytes(0x80, 0x80, 0x80)};

EventData& Hires() { return Me::Home().eventData; }

// Whole minutes, rounded down: 1800 seconds give 30, and 90 give 1.
std::string MinutesText(std::int64_t seconds) {
  return LocalizeFormat("str_parttime_min", seconds / kSecondsPerMinute);
}

}  // namespace

CW_COMPONENT(PopupPartTime);

FactoryManager* PopupPartTime::FindSeat() {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const auto& stage = Me::Home().CurrentStageData;
  if (floor == nullptr || !stage) return nullptr;
  FactoryManager* press = floor->GetSeat(TycoonHelper::MoldLayerIndex);
  if (press != nullptr && !press->IsEquiped()) return press;
  for (const auto& [layer, line] : stage->FactoryDatas) {
    FactoryManager* seat = line->IsOpened ? floor->GetSeat(layer) : nullptr;
    // A line that could be filled with the stage's present gold is passed over, so the player is
    // led to a seat that a regular hire cannot fill yet. The press above is not put to that test.
    if (seat != nullptr && !seat->IsEquiped() && !seat->IsUpdateEquip(stage->gold)) return seat;
  }
  return nullptr;
}

void PopupPartTime::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("objOffers", objOffers);
  bind.Ref("btnAdFree", btnAdFree);
  bind.Ref("iconAd", iconAd);
  bind.Ref("iconVip", iconVip);
  bind.Ref("lbPrice", lbPrice);
  bind.Ref("lbAdsDesc", lbAdsDesc);
  bind.Ref("lbEmployDesc", lbEmployDesc);
  bind.Ref("lbRemainEmploy", lbRemainEmploy);
  bind.Ref("objGoto", objGoto);
  bind.Ref("btnGotoHire", btnGotoHire);
  bind.Ref("objHireEnabled", objHireEnabled);
  bind.Ref("objHireDisabled", objHireDisabled);
  bind.Ref("lbCoolTime", lbCoolTime);
  bind.Click("onClickFreeEmploy", &PopupPartTime::onClickFreeEmploy);
  bind.Click("onClickCashEmploy", &PopupPartTime::onClickCashEmploy);
  bind.Click("onClickGotoHire", &PopupPartTime::onClickGotoHire);
}

void PopupPartTime::OnStart() { ReportVideoOffer(); }

void PopupPartTime::Show(int layer) {
  Show();
  mLayer = layer;
  lbRemainEmploy->SetText(FormatValue(Hires().RemainEmployCnt()));
  objOffers->SetActive(layer >= 0);
  objGoto->SetActive(layer < 0);
  if (layer >= 0) {
    DrawOffers();
  } else {
    DrawGotoHire();
  }
}

void PopupPartTime::DrawOffers() {
  const bool isVip = Me::Home().IsAdsSkipActive();
  iconAd->SetActive(!isVip);
  iconVip->SetActive(isVip);
  btnAdFree->SetNormalSprite(isVip ? "Btn_Upgrade_4" : "Btn_Upgrade_3");
  lbPrice->SetText(FormatValue(Tuning().parttime_gem_price));
  lbAdsDesc->SetText(MinutesText(Tuning().parttime_ad_time));
  lbEmployDesc->SetText(MinutesText(Tuning().parttime_gem_time));
}

void PopupPartTime::DrawGotoHire() {
  const bool hasHires = Hires().EmployCnt > 0;
  // With hires left but no seat to fill, the button stays enabled in its idle look, and a tap is
  // answered with a toast. Without hires it is disabled.
  const ButtonLook& look = hasHires && CheckEnableEquipPartTime() ? kInviting : kIdle;
  btnGotoHire->SetEnabled(hasHires);
  btnGotoHire->SetNormalSprite(look.picture);
  SetActive(objHireEnabled, hasHires);
  objHireEnabled->SetTint(look.text);
  objHireEnabled->SetOutlineColor(look.outline);
  objHireDisabled->SetActive(!hasHires);
}

void PopupPartTime::OnUpdate() {
  if (!objHireDisabled->IsActiveInHierarchy()) return;
  EventData& hires = Hires();
  if (hires.RemainEmployCnt() <= 0) {
    // A start at 1000 with a recharge of 600 seconds leaves 300 at time 1300.
    const std::int64_t remaining =
        hires.EmployCoolStartSec + hires.EmployCoolTimeSec - GameTime::UtcSeconds();
    lbCoolTime->SetText(TimeUtil::GetTimeHMSStringFromIntSec(static_cast<int>(remaining), true));
    return;
  }
  lbRemainEmploy->SetText(FormatValue(hires.EmployCnt));
  // This hides objHireDisabled once EmployCnt is above zero, so the next frame returns at the top
  // and the floor is not refreshed again and again.
  DrawGotoHire();
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) floor->refreshFactoryManagerState();
}

bool PopupPartTime::CanHire() const { return is_valid_popup() && Hires().RemainEmployCnt() > 0; }

void PopupPartTime::onClickFreeEmploy() {
  if (!CanHire()) return;
  // The hire is made in the callback, not at the tap. CanHire is not asked again then; the answer
  // of EmployPartTime decides whether the hire still goes through.
  GameAdManager::Instance().ShowVideo(WhileAlive(this, [this] {
    ReportAdReward(kReportName);
    EquipPartTimeManager(Tuning().parttime_ad_time, Tuning().parttime_charge_time_ad);
  }));
}

void PopupPartTime::onClickCashEmploy() {
  if (!CanHire()) return;
  const int price = Tuning().parttime_gem_price;
  // A balance equal to the price is enough. A shortfall ends here, before anything is reported or
  // charged.
  if (Me::Home().GetCash() < price) return TycoonFacade::mainUI()->ShowToast("toast_money_lack");
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::SPEND, "gem",
      TycoonHelper::GetSpendParam(price, kReportName, /*gem=*/true));
  Me::Home().AddItemCount(DataIndex::CashIdx, -price);
  EquipPartTimeManager(Tuning().parttime_gem_time, Tuning().parttime_charge_time);
}

void PopupPartTime::EquipPartTimeManager(std::int64_t time, std::int64_t chargeTime) {
  // After a refused hire the recharge, the stage record and the floor are not touched, and the
  // popup stays open.
  if (mLayer < 0 || !Hires().EmployPartTime(mLayer, time)) return;
  // Before the floor looks at the hires: a recharge of no length would refill them at once.
  Hires().EmployCoolTimeSec += chargeTime;

  StageData& stage = *Me::Home().CurrentStageData;
  // The part-timer takes the same calls as a card's manager, with PartTimeManagerIdx in place of
  // the card: the press on the stage itself, a line on its own record.
  if (mLayer == TycoonHelper::MoldLayerIndex) {
    stage.EquipCreateFactoryManager(DataIndex::PartTimeManagerIdx);
  } else if (const auto line = stage.GetFactory(mLayer)) {
    line->EquipManager(DataIndex::PartTimeManagerIdx);
  }
  // The stage record above is written even when there is no floor; just the seat's update and the
  // display depend on one.
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) {
    if (FactoryManager* seat = floor->GetSeat(mLayer)) {
      seat->EquipManagerFromPopup(DataIndex::PartTimeManagerIdx);
    }
    floor->PlayEquipManagerByLayer(mLayer);
    floor->refreshFactoryManagerState();
  }
  OnClickClose();
}

void PopupPartTime::onClickGotoHire() {
  if (!is_valid_popup()) return;
  MainUI& mainUI = *TycoonFacade::mainUI();
  // Looked up afresh at the tap, since seats may have changed after the last draw. With none to
  // fill the popup stays open. A seat found also means that the floor exists, which is why
  // factoryMgr is used below without a test.
  FactoryManager* seat = FindSeat();
  if (seat == nullptr) return mainUI.ShowToast("str_automated");
  FactoryMgr& floor = *TycoonFacade::factoryMgr();
  mainUI.ShowTutorialArrow(seat->Owner(), *floor.MainCamera(), ARROWPOSTYPE::TOP, kArrowOffset,
                           kArrowSeconds);
  floor.PanTo(floor.GetRailForIndex(seat->layerIndex())->pos().y);
  OnClickClose();
}

}  // namespace cw
