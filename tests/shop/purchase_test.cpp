/*
 * Checks real-money purchases from the price catalogue to the rewards in the saved record, plus
 * the look of chests. A scripted store stands in for the real one and keeps the callbacks it is
 * given, so a test decides when the store becomes ready and whether a purchase succeeds. Outcomes
 * are gathered in the order in which they are reported.
 */
#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/game_iap_manager.h"
#include "shop/chests/chest_look.h"
#include "shop/store/in_app_purchase_manager.h"
#include "support/record_fixture.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;

/// Keeps each request, for the test to answer.
class ScriptedStore : public StoreService {
 public:
  struct Request {
    std::string productId;
    Action succeed;
    FailureCallback fail;
  };

  // Only keeps the callback, so the state before the store is ready can be examined too.
  void Initialize(Action onReady) override { ready = std::move(onReady); }
  void RegisterProduct(std::string_view id, bool isConsumable) override {
    products.emplace(id, isConsumable);
  }
  void FinishSetup() override { ++setups; }
  void RequestPrices(std::function<void(const StorePrices&)> onPrices) override {
    // Prices a single product, which leaves the others to show their built-in text.
    onPrices({{"cash_001", {"12", "¥12", "CNY"}}});
  }
  void Buy(std::string_view id, bool, Action onSuccess, FailureCallback onFailure) override {
    requests.push_back({std::string(id), std::move(onSuccess), std::move(onFailure)});
  }
  std::string CurrencySymbol(std::string_view) const override { return "¥"; }

  Action ready;
  int setups = 0;
  std::map<std::string, bool> products;
  std::vector<Request> requests;
};

class PurchaseTest : public testing::Test {
 protected:
  // Ownership passes to the manager; the fixture keeps a plain pointer to inspect the store and
  // must not delete it.
  PurchaseTest() { GameIAPManager::SetStore(std::unique_ptr<StoreService>(store)); }

  void Buy(const ShopRow* row) {
    InAppPurchaseManager::BuyProductID(row, [this](auto result) { results.push_back(result); });
  }

  TestHost host;
  UserData& record = StartRecords();
  ScriptedStore* store = new ScriptedStore;
  std::vector<PurchaseResult> results;
};

TEST_F(PurchaseTest, TheStoresPricesReplaceOnlyThoseItKnows) {
  GameIAPManager::Init();
  // A second call must not set the store up again.
  GameIAPManager::Init();
  EXPECT_EQ(store->setups, 1);
  EXPECT_EQ(store->products.size(), 24);
  EXPECT_FALSE(store->products.at("vip_002"));
  // Until the store is ready, the built-in price is shown.
  EXPECT_EQ(IAPProductstTable::PriceText("cash_001"), "$1.99");

  store->ready();
  EXPECT_EQ(IAPProductstTable::PriceText("cash_001"), "CNY12");
  EXPECT_EQ(GameIAPManager::GetPriceLabelByIndex(0), "¥12 CNY");
  // The price lookup ignores case, while the check for non-consumables below matches the id
  // exactly.
  EXPECT_EQ(IAPProductstTable::PriceText("VIP_002"), "$29.99");
  EXPECT_TRUE(GameProducts::IsNoncosumable("vip_002"));
  EXPECT_FALSE(GameProducts::IsNoncosumable("VIP_002"));
}

TEST_F(PurchaseTest, EveryRealMoneyRowIsInTheCatalogue) {
  for (const ShopRow& row : Metadata::Shop().Infos()) {
    // Works both ways: a real-money row must be in the catalogue, and another row must not be.
    EXPECT_EQ(IAPProductstTable::GetItem(row.PurchaseKey) != nullptr, row.IsInapp()) << row.key;
  }
}

TEST_F(PurchaseTest, OnlyASuccessGrantsAndItIsSavedAtOnce) {
  const ShopRow* gems = Metadata::Shop().GetInfo(101001);
  // A copy, so the shared table keeps its key while this row names a product outside the
  // catalogue.
  ShopRow unknown = *gems;
  unknown.PurchaseKey = "cash_999";
  const int before = record.GetCash();
  Buy(nullptr);
  Buy(&unknown);
  Buy(gems);
  // The null and the unknown row fail on their own, without ever reaching the store.
  ASSERT_EQ(store->requests.size(), 1);
  store->requests[0].fail("declined");
  EXPECT_EQ(record.GetCash(), before);

  Buy(gems);
  store->requests[1].succeed();
  using enum PurchaseResult;
  EXPECT_THAT(results, ElementsAre(Failed, Failed, Failed, Success));
  // Loads the record again, so gems that were granted but not saved would be lost here.
  record.InitUserData();
  EXPECT_EQ(record.GetCash(), before + gems->ItemValue);
}

TEST_F(PurchaseTest, OnlyARotatingPackageResetsTheCountOfStageClears) {
  for (const auto& [rowKey, left] : {std::pair{100001, 0}, {109004, 0}, {100011, 3}}) {
    // Set again in each round, because a rotating package brings it down to 0.
    record.packageData.packResetCount = 3;
    Buy(Metadata::Shop().GetInfo(rowKey));
    store->requests.back().succeed();
    EXPECT_EQ(record.packageData.packResetCount, left) << rowKey;
  }
}

TEST(ChestLookTest, EventChestsLookLikeTheirTwinsAndOddIdsLikeTheFirst) {
  EXPECT_EQ(ChestLook::Of(99003).NameKey(), "str_chest_name_90006");
  EXPECT_EQ(ChestLook::Of(99003).banner, ChestLook::Of(90006).banner);
  // Ids without a look of their own fall back on that of 90001.
  for (const int odd : {90010, 90008}) {
    EXPECT_EQ(ChestLook::Of(odd).banner, ChestLook::Of(90001).banner);
  }
}

}  // namespace
}  // namespace cw
