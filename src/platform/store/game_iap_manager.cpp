/*
 * Connects purchases to whichever store has been set for this run. SetStore comes first, then
 * Init, which registers the catalogue and has the store's prices written back into it. BuyItem
 * looks the product up in the catalogue before asking the store, and answers through exactly one
 * path when the lookup fails or no store is set.
 */
#include "platform/store/game_iap_manager.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace cw {
namespace {

struct StoreLink {
  std::unique_ptr<StoreService> store;
  bool IsInitialized = false;
};

void Reply(const GameIAPManager::Answer& answer, const std::string& text) {
  if (answer) answer(text);
}

}  // namespace

void GameIAPManager::SetStore(std::unique_ptr<StoreService> store) {
  // Replaces the whole link, which also resets IsInitialized, so the new store can be set up.
  PerRun<StoreLink>() = {.store = std::move(store)};
}

void GameIAPManager::Init() {
  StoreLink& link = PerRun<StoreLink>();
  // The store is tested first, so a call without one does not use up the single initialization.
  if (!link.store || std::exchange(link.IsInitialized, true)) return;

  StoreService& store = *link.store;
  // The action is handed over before registration starts, so it is in place whenever the store
  // reports ready. FinishSetup comes after the last product.
  store.Initialize([&store] { store.RequestPrices(IAPProductstTable::UpdatePrice); });
  for (const IAPProdcutItem& item : IAPProductstTable::Data()) {
    store.RegisterProduct(item.PurchaseID, item.IsConsumable);
  }
  store.FinishSetup();
}

void GameIAPManager::BuyItem(const std::string& productId, Answer onSuccess, Answer onFail) {
  LogInfo("GameIAPManager::BuyItem(),{}", productId);
  const IAPProdcutItem* item = IAPProductstTable::GetItem(productId);
  if (item == nullptr) {
    return Reply(onFail, "IAPProdcutItem is null, check your productId: " + productId);
  }
  StoreService* store = PerRun<StoreLink>().store.get();
  if (store == nullptr) return Reply(onFail, "No store is connected");

  store->Buy(
      item->PurchaseID, item->IsConsumable,
      [onSuccess = std::move(onSuccess), productId] { Reply(onSuccess, productId); },
      [onFail = std::move(onFail)](const std::string& message) { Reply(onFail, message); });
}

void GameIAPManager::BuyItem(E_ITEMIAPType type, Answer onSuccess, Answer onFail) {
  const IAPProdcutItem* item = IAPProductstTable::GetItem(type);
  if (item == nullptr) return Reply(onFail, "[6001]错误的参数，当前商品已下架，请稍后重试。");
  BuyItem(item->PurchaseID, std::move(onSuccess), std::move(onFail));
}

std::string GameIAPManager::GetPriceLabelByIndex(int position) {
  const IAPProdcutItem* item = IAPProductstTable::GetItem(static_cast<E_ITEMIAPType>(position));
  if (item == nullptr) return {};
  const StoreService* store = PerRun<StoreLink>().store.get();
  const std::string symbol = store != nullptr ? store->CurrencySymbol(item->CurrencyType) : "";
  // The first product reads "1.99 $" with no store set and the default prices in place.
  return symbol + item->Price + ' ' + item->CurrencyType;
}

}  // namespace cw
