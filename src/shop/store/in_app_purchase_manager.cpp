/*
 * Hands a shop row's purchase key to the store and turns the store's two callbacks into one
 * completion with a result. On success the record is looked up when the store answers, not when
 * the purchase starts.
 */
#include "shop/store/in_app_purchase_manager.h"

#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "platform/store/game_iap_manager.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

/// The rows of the rotating packages, in the main game and in events.
bool IsRotatingPackage(int rowKey) {
  return (rowKey >= 100001 && rowKey <= 100004) || (rowKey >= 109001 && rowKey <= 109004);
}

void GrantRow(const ShopRow& row) {
  UserData& record = Me::Home();
  if (IsRotatingPackage(row.key)) {
    LogInfo("패키지 초기화 카운트 리셋 ! {}", row.key);
    record.packageData.setPackageResetCount(0);
  }
  record.AddItemCount(row.ItemIdx, row.ItemValue);
}

}  // namespace

CW_COMPONENT(InAppPurchaseManager);

void InAppPurchaseManager::BuyProductID(const ShopRow* shopInfo,
                                        PurchaseCallback onCompeleteAction) {
  // An empty callback is allowed and skipped. Both store callbacks copy this wrapper, as either
  // may be the one to run.
  const auto complete = [done = std::move(onCompeleteAction)](Result result) {
    if (done) done(result);
  };
  if (shopInfo == nullptr) return complete(Result::Failed);

  // The row is captured by pointer, so it must outlive the store's answer.
  const auto onSuccess = [shopInfo, complete](const std::string& /*productId*/) {
    Ports::MainScreen().SetLoadingDim(false);
    GrantRow(*shopInfo);
    complete(Result::Success);
    // Saved last, so that changes the completion made to this record are stored too.
    Me::Home().SaveData();
  };
  const auto onFailure = [complete](const std::string& /*message*/) {
    complete(Result::Failed);
    Ports::MainScreen().SetLoadingDim(false);
  };
  GameIAPManager::BuyItem(shopInfo->PurchaseKey, onSuccess, onFailure);
}

void InAppPurchaseManager::BuyProduct(const ShopRow& row, PurchaseCallback done) {
  BuyProductID(&row, std::move(done));
}

}  // namespace cw
