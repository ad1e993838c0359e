#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/iap_products_table.h"
#include "platform/store/store_service.h"

namespace cw {

/// The game's boundary to the app store.
class GameIAPManager {
 public:
  /// Takes the product id on success, and a message on failure.
  using Answer = std::function<void(const std::string&)>;

  /// Without a store every purchase fails. A new one needs `Init` again.
  static void SetStore(std::unique_ptr<StoreService> store);
  /// Registers the catalogue and asks for its prices, once.
  static void Init();

  static void BuyItem(const std::string& productId, Answer onSuccess, Answer onFail);
  static void BuyItem(E_ITEMIAPType type, Answer onSuccess, Answer onFail);
  /// Symbol, price and currency of a place in the catalogue; empty beyond its ends.
  static std::string GetPriceLabelByIndex(int position);
};

}  // namespace cw
