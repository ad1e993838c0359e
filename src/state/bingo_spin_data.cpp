/*
 * Gates the spin by stage and tickets, and keeps which slot is fixed on which reward, saving the
 * current game's record after a change.
 */
#include "state/bingo_spin_data.h"

#include "core/data_index.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {

bool BingoSpinData::IsBingoSpinDisplayable() const {
  const UserData& record = Me::Home();
  return !record.IsEventRecord() && record.CurrentStageIdx() >= Tuning().slot_start_stage;
}

bool BingoSpinData::IsSpinAvailable() const {
  return Me::Home().GetItemCount(DataIndex::TicketIdx) >= Tuning().slot_need_ticket_count;
}

void BingoSpinData::SetFixedSpin(int slotIndex, int rewardIndex) {
  // A slot that is not fixed has no entry, and `GetFixedSpin` turns the gap back into `kNotFixed`.
  if (rewardIndex == kNotFixed) {
    FixedBingoSpinBoard.Remove(slotIndex);
  } else {
    FixedBingoSpinBoard[slotIndex] = rewardIndex;
  }
  Me::Home().SaveData();
}

}  // namespace cw
