/*
 * Takes the bingo spin machine through one long session: tickets are bought, one reel is spun,
 * hurried and paid, then three equal stops make a bingo that is collected after a restart. Fixed
 * stops make the prizes computable, so the nuts held are compared with exact sums. The steps build
 * on one another: the count taken before the first prize is the base of the later checks.
 */
#include <algorithm>
#include <string>

#include "core/data_index.h"
#include "engine/widgets/button.h"
#include "events/bingo/popup_bingo_spin.h"
#include "events/bingo/slot.h"
#include "state/tuning.h"
#include "support/reward_journey.h"
#include "tables/rewards/bingo_spin_info.h"

namespace cw {
namespace {

using SlotMachineSimulator::Slot;
using ReelState = Slot::SlotState;

constexpr int kNutStop = 0;

class BingoJourney : public RewardJourney {
 protected:
  static UserData& Main() { return Me::GetBaseHome(); }
  static int Held(int item) { return Main().GetItemCount(item); }

  // Looks the reel up afresh at each call, so it also serves after a restart. The machine must be
  // open, and the order must be that of one of its reels.
  static Slot& Reel(int order) {
    auto reels = TycoonFacade::mainUI()->GetBingoSpinPopup()->Owner().GetAllInChildren<Slot>();
    return **std::ranges::find(reels, order, &Slot::SlotOrder);
  }
  void PressReel(int order) { game->Tap(Reel(order).SpinButton().Owner()); }

  void OpenMachine() { Run("until BingoButton\n tap BingoButton\n until PopupBingoSpin\n wait 1"); }
};

TEST_F(BingoJourney, TicketsSpinsAHurryAPrizeAndABingoThatOutlivesARestart) {
  Start({"development=true"});
  WaitForFloor();
  // The tuning holds a full stage index; without the base it is the plain number that skip takes.
  Run("skip " + std::to_string(Tuning().slot_start_stage - DataIndex::StageBaseIdx));
  WaitForFloor();
  const TuningValues tuning = Tuning();
  Run("give 10000 " + std::to_string(4 * tuning.slot_ticket_buy_item_count));
  // The debug panel's fixed stops, so that the prizes are known.
  Metadata::BingoSpin().fixedSlotIndices = {kNutStop, kNutStop, kNutStop};
  const int prize = Metadata::BingoSpin().GetReward(0, kNutStop).value;

  OpenMachine();
  const int tickets = Held(DataIndex::TicketIdx);
  for (int i = 0; i < 4; ++i) Run("tap ticketBuyButton\n wait 0.2");
  EXPECT_EQ(Held(DataIndex::TicketIdx), tickets + 4);

  // Spin one reel and hurry it: it stands long before its two seconds.
  PressReel(0);
  game->Wait(0.2);
  PressReel(0);
  game->Wait(0.4);
  EXPECT_EQ(Reel(0).CurrentSlotState(), ReelState::GET);
  const int nuts = Held(DataIndex::FreeNutIdx);
  // The reel stands at GET, so this press collects, and the prize is counted before the chest is
  // shown.
  PressReel(0);
  EXPECT_EQ(Held(DataIndex::FreeNutIdx), nuts + prize);
  SkipThroughChest();
  ClaimChest();
  game->Wait(1);

  // Three alike: the lights start, and the game quits before the bingo is paid.
  for (int reel = 0; reel < 3; ++reel) PressReel(reel);
  game->Wait(2.5);
  EXPECT_TRUE(TycoonFacade::mainUI()->GetBingoSpinPopup()->IsBingoAni());
  game->Restart();
  WaitForFloor();
  // The bingo is still unpaid, but its three stops were saved, which lets the reopened machine
  // show all reels at GET.
  EXPECT_EQ(Held(DataIndex::FreeNutIdx), nuts + prize);
  EXPECT_EQ(Main().bingoSpinData.FixedBingoSpinBoard.size(), 3u);

  OpenMachine();
  for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(Reel(reel).CurrentSlotState(), ReelState::GET);
  // One press pays for the three reels together: a prize of 10 with a multiple of 2 gives 10 * 3 *
  // 2 = 60.
  PressReel(1);
  Run("until PopupReward 8");
  const int bingo = prize * 3 * tuning.slot_reward_multiple;
  EXPECT_EQ(Held(DataIndex::FreeNutIdx), nuts + prize + bingo);
  EXPECT_TRUE(Main().bingoSpinData.FixedBingoSpinBoard.empty());
  SkipThroughChest();
  ClaimChest();
  game->Restart();
  WaitForFloor();
  EXPECT_EQ(Held(DataIndex::FreeNutIdx), nuts + prize + bingo);
}

}  // namespace
}  // namespace cw
