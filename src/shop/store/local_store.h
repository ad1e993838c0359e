#pragma once

#include "platform/store/store_service.h"

namespace cw {

/// The store of a game that is connected to none: it asks the player, and charges nothing.
class LocalStore : public StoreService {
 public:
  void Initialize(Action onReady) override;
  void RegisterProduct(std::string_view /*productId*/, bool /*isConsumable*/) override {}
  void FinishSetup() override;
  /// It has no prices of its own, so the catalogue's stay.
  void RequestPrices(std::function<void(const StorePrices&)> onPrices) override { onPrices({}); }
  void Buy(std::string_view productId, bool isConsumable, Action onSuccess,
           FailureCallback onFailure) override;
  std::string CurrencySymbol(std::string_view currencyType) const override;

 private:
  Action ready;
};

}  // namespace cw
