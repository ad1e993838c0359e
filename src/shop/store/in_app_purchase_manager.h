#pragma once

#include "engine/scene/component.h"
#include "state/ports.h"

namespace cw {

/// The one way to buy with real money. It sits on "Main", for the whole run. Price texts come from
/// `IAPProductstTable::PriceText`.
class InAppPurchaseManager : public Component, public StorePort {
 public:
  using Result = PurchaseResult;

  /// The caller raises the loading dim, which is lifted when the store answers. A null row fails at
  /// once and leaves the dim alone. On success the row's own item is granted before the completion
  /// runs, and the record is saved after it.
  ///
  /// The completion runs exactly once, perhaps after the view that asked has closed: let it
  /// capture values and handles, never `this`.
  static void BuyProductID(const ShopRow* shopInfo, PurchaseCallback onCompeleteAction);

  /// Set by a store that has found an earlier VIP purchase. The local one never does.
  bool recoveryVIP = false;

 private:
  void OnCreate() override { Ports::Connect<StorePort>(this); }
  void BuyProduct(const ShopRow& row, PurchaseCallback done) override;
};

}  // namespace cw
