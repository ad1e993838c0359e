#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace cw {

struct StorePrice {
  std::string price;
  std::string localizedPrice;
  std::string currencyType;
};

/// By product id.
using StorePrices = std::map<std::string, StorePrice, std::less<>>;

/// An app store. All its callbacks come on the main thread.
class StoreService {
 public:
  using FailureCallback = std::function<void(const std::string& message)>;

  virtual ~StoreService() = default;

  /// `onReady` runs once the set-up is finished.
  virtual void Initialize(Action onReady) = 0;
  virtual void RegisterProduct(std::string_view productId, bool isConsumable) = 0;
  virtual void FinishSetup() = 0;
  virtual void RequestPrices(std::function<void(const StorePrices&)> onPrices) = 0;
  /// Exactly one of the two callbacks runs.
  virtual void Buy(std::string_view productId, bool isConsumable, Action onSuccess,
                   FailureCallback onFailure) = 0;
  virtual std::string CurrencySymbol(std::string_view currencyType) const = 0;
};

}  // namespace cw
