/*
 * Holds the rules that the VIP views share: which row is sold, whether a VIP is on, what the price
 * label says and what a finished purchase changes. Views pass their kind through, and it selects
 * the row, the record to ask and the flag to set.
 */
#include "shop/vip/vip_offer.h"

#include "core/data_index.h"
#include "engine/data/localization.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/analytics/firebase_helper.h"
#include "platform/store/iap_products_table.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace VipOffer {
namespace {

int RowIdx(Kind kind) {
  return kind == Kind::Main ? DataIndex::VipShopIndex : DataIndex::VipEventShopIndex;
}

}  // namespace

const ShopRow* Row(Kind kind) { return Metadata::Shop().GetInfo(RowIdx(kind)); }

bool IsActive(Kind kind) {
  return (kind == Kind::Main ? Me::GetBaseHome() : Me::Home()).IsAdsSkipActive();
}

std::string PriceText(Kind kind, const ShopRow* row) {
  if (IsActive(kind)) return Localize("str_vip_applying");
  return row == nullptr ? std::string() : IAPProductstTable::PriceText(row->PurchaseKey);
}

bool IsIndicatorShown(Kind kind) {
  if (TycoonFacade::IsChinese()) return false;
  const UserData& record = Me::Home();
  // Outside an event's record the event indicator stays hidden, whether or not a VIP is on.
  if (kind == Kind::Event) return record.IsEventRecord() && !record.IsAdsSkipActive();
  // In an event the main VIP is offered from the first stage. In the main game, an unlock stage of
  // 5 hides it at stage 4 and shows it from stage 5, until it is bought.
  const int unlockStage =
      record.IsEventRecord() ? DataIndex::FirstStageIdx : Tuning().vip_unlock_stage;
  return record.CurrentStageIdx() >= unlockStage && !IsActive(Kind::Main);
}

void Complete(Kind kind, std::string_view spot, PurchaseResult result) {
  MainUI* hub = TycoonFacade::mainUI();
  // Lifted before the result is checked, so that a failed purchase does not leave the screen
  // dimmed.
  if (hub != nullptr) hub->ActiveLoadingDimObject(false);
  if (result == PurchaseResult::Failed) return;

  UserData& record = Me::Home();
  if (kind == Kind::Main) {
    record.setAdsSkipActive(true);
  } else {
    record.setAdsSkipActive_Event(true);
  }
  GameAdManager::Instance().SetAdRemove(true);
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::PURCHASE, "inapp",
      TycoonHelper::GetInappParam(kind == Kind::Main ? "vip" : "vip_event", RowIdx(kind), spot));
  // The grant and the log entry are done by now, so without a main screen only the redraws are
  // skipped.
  if (hub == nullptr) return;
  hub->CheckVipVisible();
  hub->UpdateAdCoin();
}

}  // namespace VipOffer
}  // namespace cw
