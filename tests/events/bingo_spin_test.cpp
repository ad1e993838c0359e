/*
 * Plays the bingo reels through the hub's popup and checks the player's record in memory and as
 * saved. A reel takes a ticket, spins to a stop fixed when it starts, and then waits to be
 * collected; three equal stops pay as a bingo after a show of lights. The two tests without the
 * fixture cover the arithmetic of the draw and the travel. The others set up the record first,
 * since an opening popup stands its reels by the stops it finds there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/data_index.h"
#include "engine/base/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "events/bingo/popup_bingo_spin.h"
#include "events/bingo/slot.h"
#include "progression/rewards/popup_reward.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "support/hub_fixture.h"
#include "tables/cards/card_info.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

using SlotMachineSimulator::Slot;
using ReelState = Slot::SlotState;

// The reel of the design table: a nut prize first, a short time warp second, gems third.
constexpr int kNutStop = 0;
// Stops count from 0 and are positions in a reel, not item numbers.
constexpr int kWarpStop = 1;
constexpr int kGemStop = 2;
constexpr int kChestStop = 3;

TEST(BingoReel, TheDrawIncludesBothEndsSoTheFirstPrizeCanWinAtNoWeight) {
  const Slot::Items items{{1, {10, 0}}, {2, {20, 5}}, {3, {30, 5}}};
  // The weights 0, 5 and 5 add up to 0, 5 and 10, and the first sum that is not below the roll
  // wins. Roll 5 still gives the second prize and 6 the third, while roll 0 falls to the first
  // prize despite its weight of 0.
  const std::vector<std::pair<int, int>> rollsAndStops{{0, 0}, {1, 1}, {5, 1}, {6, 2}, {10, 2}};
  for (const auto& [roll, stop] : rollsAndStops) {
    EXPECT_EQ(Slot::PickPosition(items, roll), stop) << "roll " << roll;
  }
  const Slot::Items weightless{{1, {1, 0}}, {2, {1, 0}}};
  EXPECT_EQ(Slot::PickPosition(weightless, 0), 0);
}

TEST(BingoReel, ASpinEndsOnItsStopAfterWholeTurnsEitherWay) {
  constexpr float kCell = 120;
  constexpr float kStrip = 4 * kCell;
  for (const bool up : {false, true}) {
    // 479 is just short of the strip's 480, where the wrap is closest.
    for (const float from : {0.f, 200.f, 479.f}) {
      for (int target = 0; target < 4; ++target) {
        // From 200 down to cell 1 at 120, the travel is 80 plus whole turns of 480.
        const float travel = Slot::TravelLength(from, kStrip, kCell, 5, target, up);
        const float end = Slot::Wrap(up ? from + travel : from - travel, kStrip);
        EXPECT_NEAR(end, kCell * static_cast<float>(target), 0.01f);
        EXPECT_GE(travel, 5 * kStrip);
        // At least the five turns asked for, and at most two more to reach the target.
        EXPECT_LE(travel, 7 * kStrip);
      }
    }
  }
  EXPECT_FLOAT_EQ(Slot::Wrap(-130, kStrip), 350);
  EXPECT_FLOAT_EQ(Slot::Wrap(500, kStrip), 20);
}

class BingoSpin : public HubFixture {
 protected:
  // Gives the popup half a second to open before a test touches its buttons.
  PopupBingoSpin& Open() {
    hub.OpenBingoSpinPopup();
    Wait(0.5f);
    return *hub.GetBingoSpinPopup();
  }

  // Looks a reel up by its order, because the children need not be listed that way. The order must
  // exist, since the result is dereferenced unchecked.
  Slot& Reel(int order) {
    auto reels = hub.GetBingoSpinPopup()->Owner().GetAllInChildren<Slot>();
    const auto found = std::ranges::find(reels, order, &Slot::SlotOrder);
    return **found;
  }

  void TapOn(const Object& object) {
    // Tap takes an offset from the middle of the screen, while the rectangle is in screen
    // coordinates.
    Tap(object.ScreenRect().Center() - Screen::Current().Size() / 2);
  }
  void PressReel(int order) { TapOn(Reel(order).SpinButton().Owner()); }

  std::string ButtonText(int order) {
    return Reel(order).SpinButton().Owner().FindDescendant("label_Ads")->Get<Label>()->Text();
  }

  // Changes the record in memory and nothing else; an already open popup has to be closed and
  // opened again to show the new stops.
  void StandReels(std::initializer_list<int> stops) {
    int reel = 0;
    for (const int stop : stops) record.bingoSpinData.FixedBingoSpinBoard[reel++] = stop;
  }

  /// The main record as the store holds it.
  std::unique_ptr<UserData> Stored() {
    // A fresh object loaded from the store shows what was really saved, which the live record
    // cannot prove.
    auto stored = std::make_unique<UserData>(kMainGameType);
    EXPECT_TRUE(stored->LoadData());
    return stored;
  }

  int Held(int item) const { return record.GetItemCount(item); }
  Object& Find(std::string_view name) { return *hub.Owner().FindDescendant(name); }
  void CloseRewards() {
    while (hub.Owner().GetInChildren<PopupReward>() != nullptr) {
      hub.Owner().GetInChildren<PopupReward>()->Owner().Destroy();
      // Destruction waits for the end of the frame. Without this step the search would find the
      // same popup again and the loop would not end.
      Step();
    }
  }

  const TuningValues& tuning = Tuning();
};

TEST_F(BingoSpin, ASpinTakesATicketAndFixesItsStopBeforeTheReelHalts) {
  record.AddItemCount(DataIndex::TicketIdx, 2);
  Open();
  PressReel(1);
  EXPECT_EQ(Held(DataIndex::TicketIdx), 1);
  EXPECT_EQ(Reel(1).CurrentSlotState(), ReelState::SPIN);
  const int stop = Reel(1).TargetItemIndex();
  // The stop is in the store while the reel still turns, so leaving now cannot change the prize.
  EXPECT_EQ(Stored()->bingoSpinData.GetFixedSpin(1), stop);

  // Closed mid-spin, the reel comes back standing on the same prize.
  hub.GetBingoSpinPopup()->OnClickClose();
  Wait(1);
  EXPECT_FALSE(hub.GetBingoSpinPopup());
  Open();
  EXPECT_EQ(Reel(1).CurrentSlotState(), ReelState::GET);
  EXPECT_EQ(Reel(1).TargetItemIndex(), stop);
  // A cell is 120 high, so the strip's offset gives the stop that is really shown.
  EXPECT_FLOAT_EQ(Reel(1).StripHeight(), 120.f * static_cast<float>(stop));
  EXPECT_EQ(ButtonText(1), "Collect");
  EXPECT_EQ(ButtonText(0), "Spin");
  // Coming back to a fixed stop takes no further ticket.
  EXPECT_EQ(Held(DataIndex::TicketIdx), 1);
}

TEST_F(BingoSpin, WithoutATicketAReelDoesNotTurn) {
  Open();
  EXPECT_EQ(ButtonText(0), "No ticket");
  PressReel(0);
  EXPECT_EQ(Reel(0).CurrentSlotState(), ReelState::READY);
  // A refused press must not draw a stop either.
  EXPECT_EQ(record.bingoSpinData.GetFixedSpin(0), BingoSpinData::kNotFixed);
}

TEST_F(BingoSpin, AHurriedReelStopsSoonerButNeverLater) {
  // One ticket for each of the three reels. If a hurrying press cost one too, the last reel could
  // not start.
  record.AddItemCount(DataIndex::TicketIdx, 3);
  Open();
  PressReel(0);
  PressReel(1);
  Wait(0.1f);
  PressReel(0);  // Jumps to 90 percent of the two seconds.
  // From 1.8 s only 0.2 s remain, so 0.3 s is enough for the hurried reel, while the other has
  // most of its two seconds ahead.
  Wait(0.3f);
  EXPECT_EQ(Reel(0).CurrentSlotState(), ReelState::GET);
  EXPECT_EQ(Reel(1).CurrentSlotState(), ReelState::SPIN);
  EXPECT_FLOAT_EQ(Reel(0).StripHeight(), 120.f * static_cast<float>(Reel(0).TargetItemIndex()));

  // Pressed at 1.9 s, a reel must not be wound back to 1.8 s.
  PressReel(2);
  // Brings the reel close to 1.9 s. The three steps after the press add about a tenth of a second,
  // which would not finish a reel set back to 1.8 s.
  Step(56);
  PressReel(2);
  Step(3);
  EXPECT_EQ(Reel(2).CurrentSlotState(), ReelState::GET);
}

TEST_F(BingoSpin, TwoAlikeAreNoBingoAndEachPrizeIsCollectedAndSavedAtOnce) {
  // The outer reels agree and the middle one does not, so each prize has to be collected singly.
  StandReels({kNutStop, kGemStop, kNutStop});
  const int nuts = Held(DataIndex::FreeNutIdx);
  const int gems = Held(DataIndex::CashIdx);
  Open();
  PressReel(0);
  EXPECT_EQ(Held(DataIndex::FreeNutIdx), nuts + 5);
  EXPECT_EQ(Stored()->GetItemCount(DataIndex::FreeNutIdx), nuts + 5);
  // Prize and cleared stop are saved together, so a reload cannot collect the prize again.
  EXPECT_EQ(Stored()->bingoSpinData.GetFixedSpin(0), BingoSpinData::kNotFixed);
  EXPECT_EQ(Reel(0).CurrentSlotState(), ReelState::READY);
  CloseRewards();

  Reel(1).OnClickSpin();
  EXPECT_EQ(Held(DataIndex::CashIdx), gems + 2);
  EXPECT_EQ(Stored()->GetItemCount(DataIndex::CashIdx), gems + 2);
  EXPECT_EQ(Reel(2).CurrentSlotState(), ReelState::GET);
  EXPECT_FALSE(hub.GetBingoSpinPopup()->IsBingoAni());
}

TEST_F(BingoSpin, ABingoLeftOnTheBoardPaysEveryReelTimesTheMultipleAfterTheLights) {
  // Each of the three reels pays its prize times the tuning value.
  const int multiple = 3 * tuning.slot_reward_multiple;
  StandReels({kNutStop, kNutStop, kNutStop});
  const int nuts = Held(DataIndex::FreeNutIdx);
  Open();
  int bingoId = 0;
  EXPECT_TRUE(hub.GetBingoSpinPopup()->IsBingo(bingoId));
  PressReel(2);
  EXPECT_TRUE(hub.GetBingoSpinPopup()->IsBingoAni());
  EXPECT_EQ(Reel(2).CurrentSlotState(), ReelState::GET);  // Not collected as a single prize.
  Wait(4.5f);
  // The lights are still running after 4.5 s and nothing may be paid yet; the payment falls within
  // the next 0.7 s.
  EXPECT_EQ(Held(DataIndex::FreeNutIdx), nuts);
  PressReel(0);  // Ignored while the bingo pays.
  Wait(0.7f);
  EXPECT_EQ(Held(DataIndex::FreeNutIdx), nuts + 5 * multiple);
  EXPECT_EQ(Stored()->GetItemCount(DataIndex::FreeNutIdx), nuts + 5 * multiple);
  EXPECT_TRUE(Stored()->bingoSpinData.FixedBingoSpinBoard.empty());
  EXPECT_FALSE(hub.GetBingoSpinPopup()->IsBingoAni());
  // With the board cleared and no ticket bought yet the reels are idle; the purchase below makes
  // them ready.
  EXPECT_EQ(Reel(0).CurrentSlotState(), ReelState::NONE);

  // The next spin may be hurried, though nothing was collected.
  CloseRewards();
  record.AddItemCount(DataIndex::CashIdx, tuning.slot_ticket_buy_item_count);
  TapOn(Find("ticketBuyButton"));
  EXPECT_EQ(Reel(0).CurrentSlotState(), ReelState::READY);
  PressReel(0);
  Wait(0.1f);
  PressReel(0);
  Wait(0.3f);
  EXPECT_EQ(Reel(0).CurrentSlotState(), ReelState::GET);
}

TEST_F(BingoSpin, ATimeWarpBingoPaysItsGoldAtOnce) {
  StandReels({kWarpStop, kWarpStop, kWarpStop});
  const int seconds = Metadata::BingoSpin().GetReward(0, kWarpStop).value;
  const BigInt gold = record.GetGold();
  const BigInt prize =
      TycoonHelper::GoldOfTimeWarp(seconds) * BigInt(3 * tuning.slot_reward_multiple);
  // A prize of 0 would let the last expectation pass without any payment.
  ASSERT_GT(prize, BigInt(0));
  Open();
  PressReel(0);
  Wait(5.5f);
  EXPECT_EQ(record.GetGold(), gold + prize);
}

TEST_F(BingoSpin, AReelsChestOpensOnceAndABingosChestOncePerReelTimesTheMultiple) {
  const BingoSpinRow::Reward chest = Metadata::BingoSpin().GetReward(0, kChestStop);
  const ChestInfo::Info& row = *Metadata::Chest().GetInfo(chest.index);
  // Adds up the copies of each card in the table, so it does not matter which ones a chest gave.
  const auto copiesIn = [](const UserData& owner) {
    int copies = 0;
    for (const auto& [idx, card] : Metadata::Card().Infos()) copies += owner.GetItemCount(idx);
    return copies;
  };
  const auto cards = [&] { return copiesIn(record); };
  // The number of cards in a chest varies between two bounds, so a count of openings can only be
  // checked as a range. The saved record must hold the same cards.
  const auto expectOpenings = [&](int before, int openings) {
    EXPECT_GE(cards() - before, openings * row.CardFullMinCount);
    EXPECT_LE(cards() - before, openings * row.CardFullMaxCount);
    EXPECT_EQ(copiesIn(*Stored()), cards());
  };

  StandReels({kChestStop, kNutStop, kNutStop});
  int before = cards();
  Open();
  PressReel(0);
  expectOpenings(before, 1);
  CloseRewards();

  StandReels({kChestStop, kChestStop, kChestStop});
  hub.GetBingoSpinPopup()->OnClickClose();
  Wait(1);
  // Counted again, because the single chest above has already added cards.
  before = cards();
  Open();
  PressReel(0);
  Wait(5.5f);
  expectOpenings(before, 3 * tuning.slot_reward_multiple);
  EXPECT_NE(hub.Owner().GetInChildren<PopupReward>(), nullptr);
}

TEST_F(BingoSpin, ClosingDuringTheLightsLeavesTheBingoToBePaidOnce) {
  StandReels({kGemStop, kGemStop, kGemStop});
  const int gems = Held(DataIndex::CashIdx);
  Open();
  PressReel(0);
  Wait(2);
  hub.GetBingoSpinPopup()->OnClickClose();
  // Seven seconds have passed since the press, longer than a bingo takes to pay, so the closed
  // popup must have dropped the payment.
  Wait(5);
  EXPECT_EQ(Held(DataIndex::CashIdx), gems);
  EXPECT_EQ(record.bingoSpinData.FixedBingoSpinBoard.size(), 3u);

  Open();
  PressReel(1);
  Wait(5.5f);
  // Measured from before the first press, so a second payment for the same bingo would show.
  EXPECT_EQ(Held(DataIndex::CashIdx), gems + 2 * 3 * tuning.slot_reward_multiple);
}

TEST_F(BingoSpin, ASavedStopThatTheTableLacksIsForgotten) {
  // No prize stands at 99. Opening must clear it, or the reel would wait on a stop that it cannot
  // show.
  record.bingoSpinData.FixedBingoSpinBoard[1] = 99;
  Open();
  EXPECT_EQ(Reel(1).CurrentSlotState(), ReelState::READY);
  EXPECT_EQ(record.bingoSpinData.GetFixedSpin(1), BingoSpinData::kNotFixed);
}

TEST_F(BingoSpin, AReelHasEveryPrizeOnceAndTheFirstAgainToWrap) {
  Open();
  const int prizes = static_cast<int>(Metadata::BingoSpin().GetOrdersAndRatios(0).size());
  // The extra item repeats the first prize at the end, so the strip can wrap without a gap.
  for (int order = 0; order < 3; ++order) EXPECT_EQ(Reel(order).SlotItemCount(), prizes + 1);
}

// The fields up to withAdCoins set a case up, and those from tickets on are what must be found
// after one tap.
struct TicketCase {
  const char* name;
  int gems;
  int adCoins;
  bool vip;
  int purchasesLeft;
  bool withAdCoins;
  int tickets;  // after the tap
  int gemsAfter;
  int adCoinsAfter;
  int purchasesAfter;
};

class TicketPurchase : public BingoSpin, public testing::WithParamInterface<TicketCase> {};

TEST_P(TicketPurchase, CostsWhatItShould) {
  const TicketCase& c = GetParam();
  // Adds the difference to what is already held, which gives the exact amount whatever the record
  // starts with.
  record.AddItemCount(DataIndex::CashIdx, c.gems - Held(DataIndex::CashIdx));
  record.AddItemCount(DataIndex::AdCoinIdx, c.adCoins - Held(DataIndex::AdCoinIdx));
  record.setAdsSkipActive(c.vip);
  Open();
  // Set after opening, so that nothing the popup does on opening can alter the case.
  record.SetAdTicketBuyCount(c.purchasesLeft);
  TapOn(Find(c.withAdCoins ? "ticketGetButton" : "ticketBuyButton"));
  EXPECT_EQ(Held(DataIndex::TicketIdx), c.tickets);
  EXPECT_EQ(Held(DataIndex::CashIdx), c.gemsAfter);
  EXPECT_EQ(Held(DataIndex::AdCoinIdx), c.adCoinsAfter);
  EXPECT_EQ(record.remainAdTicketBuyCount, c.purchasesAfter);
  EXPECT_EQ(Stored()->GetItemCount(DataIndex::TicketIdx), c.tickets);
  if (c.tickets > 0) {
    EXPECT_EQ(ButtonText(0), "Spin");
  }
}

// A ticket costs 10 gems, so 12 leave 2 and 9 buy nothing, and gems do not use up a daily
// purchase. By ad coins it costs 3 and one purchase. Without ads the coins are spared but the
// purchase still counts, and at none left even 9 coins buy nothing.
INSTANTIATE_TEST_SUITE_P(
    Bingo, TicketPurchase,
    testing::Values(TicketCase{"Gems", 12, 0, false, 3, false, 1, 2, 0, 3},
                    TicketCase{"TooFewGems", 9, 0, false, 3, false, 0, 9, 0, 3},
                    TicketCase{"AdCoins", 0, 4, false, 3, true, 1, 0, 1, 2},
                    TicketCase{"TooFewAdCoins", 0, 2, false, 3, true, 0, 0, 2, 3},
                    TicketCase{"FreeWithoutAdsButCounted", 0, 0, true, 1, true, 1, 0, 0, 0},
                    TicketCase{"NoneLeftToday", 0, 9, true, 0, true, 0, 0, 9, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BingoSpin, TheDailyPurchasesRefillAfterMidnightWhileTheWindowIsOpen) {
  record.ResetRemainAdTicketBuyCount();
  Open();
  record.SetAdTicketBuyCount(0);
  // More than a second on the same day must not refill the purchases, which shows that the refill
  // below comes from the new day.
  Wait(1.1f);
  EXPECT_EQ(record.remainAdTicketBuyCount, 0);
  // A full day forward crosses midnight whatever the hour the clock stood at.
  host->clock.Advance(24 * 60 * 60);
  Wait(1.1f);
  EXPECT_EQ(record.remainAdTicketBuyCount, tuning.slot_ticket_limit);
  const std::string limit = std::to_string(tuning.slot_ticket_limit);
  const auto labels = Find("ticketGetButton").GetAllInChildren<Label>();
  // The button's own label must show the refilled count too, not just the record.
  EXPECT_TRUE(std::ranges::any_of(
      labels, [&](const Label* label) { return label->Text() == limit + "/" + limit; }));
}

}  // namespace
}  // namespace cw
