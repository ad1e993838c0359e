/*
 * Puts each purchase to the player in a popup, whose answer picks the success or the failure
 * callback.
 */
#include "shop/store/local_store.h"

#include <utility>

#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/store/iap_products_table.h"
#include "shop/store/popup_store.h"

namespace cw {

void LocalStore::Initialize(Action onReady) { ready = std::move(onReady); }

void LocalStore::FinishSetup() {
  // The callback is emptied before it runs, so a second call, even from inside it, does nothing.
  if (ready) std::exchange(ready, nullptr)();
}

void LocalStore::Buy(std::string_view productId, bool /*isConsumable*/, Action onSuccess,
                     FailureCallback onFailure) {
  MainUI* hub = TycoonFacade::mainUI();
  auto* popup = hub != nullptr ? hub->CreatePopup<PopupStore>(PopupStore::kTemplate) : nullptr;
  // This failure is reported before Buy returns, so the caller must be ready for an immediate
  // answer.
  if (popup == nullptr) return onFailure("The store could not be opened");

  popup->Ask(IAPProductstTable::PriceText(productId),
             [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool bought) {
               bought ? onSuccess() : onFailure("Cancelled");
             });
}

std::string LocalStore::CurrencySymbol(std::string_view currencyType) const {
  return currencyType == "CNY" ? "¥" : "$";
}

}  // namespace cw
