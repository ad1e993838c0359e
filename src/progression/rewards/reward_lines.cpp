/*
 * Sorts item indices into display kinds, and orders or multiplies lists of reward lines without
 * keeping any state.
 */
#include "progression/rewards/reward_lines.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "core/data_index.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// The greater comes first. All cards share one place among the ids, and their type decides there.
std::tuple<bool, bool, int, CARDTYPE> GridRank(const RewardData& line) {
  const bool isCard = DataIndex::IsCard(line.Idx);
  const CardRow* card = isCard ? Metadata::Card().GetInfo(line.Idx) : nullptr;
  // Compared from left to right, and true beats false, so the event points lead and the currencies
  // trail. Cards tie on the third field and go on to their type; a card without a row counts as
  // NONE.
  return {line.Idx == DataIndex::EventPointIdx, !DataIndex::IsCurrency(line.Idx),
          isCard ? DataIndex::MoldManagerIdx : line.Idx,
          card != nullptr ? card->Type : CARDTYPE::NONE};
}

}  // namespace

REWARDTYPE GridKindOf(int itemIdx) {
  if (DataIndex::IsTimeWarp(itemIdx)) return REWARDTYPE::TIME_WARP;
  if (itemIdx == DataIndex::EventPointIdx) return REWARDTYPE::EVENT_POINT;
  if (DataIndex::IsCard(itemIdx)) return REWARDTYPE::CARD;
  return DataIndex::IsCurrency(itemIdx) ? REWARDTYPE::CURRENCY : REWARDTYPE::NONE;
}

REWARDTYPE RevealKindOf(int itemIdx) {
  const REWARDTYPE kind = GridKindOf(itemIdx);
  return kind == REWARDTYPE::NONE ? REWARDTYPE::CURRENCY : kind;
}

RewardList SortedForGrid(RewardList lines) {
  // Lines of equal rank, such as two cards of one type, keep the order they came in.
  std::ranges::stable_sort(lines, std::greater{}, GridRank);
  return lines;
}

RewardList ExtraOf(const RewardList& lines, int multiplier) {
  RewardList extra;
  if (multiplier <= 1) return extra;
  for (const RewardData& line : lines) {
    if (line.Idx == DataIndex::EventPointIdx) continue;
    // The extra part alone: an amount of 50 at multiplier 3 adds 100, as the first 50 is already
    // in lines.
    extra.emplace_back(line.Idx, line.Amount * (multiplier - 1));
  }
  return extra;
}

}  // namespace cw
