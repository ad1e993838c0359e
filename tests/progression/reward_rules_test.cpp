/*
 * Checks the rules for reward lines and for pricing offline time in gems. Reward lists are sorted
 * for display and multiplied, and the price is derived from a shop row built in the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/rewards/popup_offline_reward.h"
#include "progression/rewards/reward_lines.h"
#include "support/test_host.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

using testing::ElementsAre;

TEST(RewardLines, TheGridPutsThePassFirstRareCardsBeforeCommonAndCurrenciesLast) {
  TestHost host;
  Metadata::LoadNow();
  // Drawn from the loaded tables, so the order must follow from the card's type and not from a
  // particular key.
  const int manager = Metadata::Card().GetRandomSelect(CARDTYPE::MANAGER)->key;
  const int slot = Metadata::Card().GetRandomSelect(CARDTYPE::SLOT)->key;
  RewardList lines;
  for (const int idx : {10000, 11001, manager, 10200, 10401, slot, 11001, 10001}) {
    lines.emplace_back(idx, 1);
  }
  std::vector<int> order;
  for (const RewardData& line : SortedForGrid(lines)) order.push_back(line.Idx);
  EXPECT_THAT(order, ElementsAre(11001, 11001, slot, manager, 10401, 10200, 10001, 10000));
}

TEST(RewardLines, TheExtraSparesThePassAndKeepsHugeAmounts) {
  const BigInt gold = BigInt::Pow(10, 30);
  const RewardList lines{{11001, 7}, {10401, gold}, {10200, 5}};
  // A factor of 3 adds two more shares on top of the first, so 5 becomes 10; the pass line is left
  // out.
  EXPECT_THAT(ExtraOf(lines, 3), ElementsAre(RewardData(10401, gold * 2), RewardData(10200, 10)));
  EXPECT_TRUE(ExtraOf(lines, 0).empty());
}

TEST(OfflineGemPrice, RoundsHalfToEvenAndNeedsARowThatSellsTime) {
  ShopRow warp;
  EXPECT_EQ(PopupOfflineReward::GemPrice(900, &warp), std::nullopt);
  warp.ItemValue = 3600;
  warp.PriceValue = 10;
  // At 10 gems per 3600 seconds, 900 seconds cost 2.5 and round to 2, while 2700 cost 7.5 and
  // round to 8.
  for (const auto& [seconds, gems] : {std::pair{7800, 22}, {900, 2}, {2700, 8}, {120, 0}}) {
    EXPECT_EQ(PopupOfflineReward::GemPrice(seconds, &warp), gems) << seconds;
  }
}

}  // namespace
}  // namespace cw
