/*
 * Sorts the rows of the table into one list per reel and answers questions about them.
 * `BeginParsing` sizes the outer list from the reel numbers in the file, and `ParseRow` then
 * accepts only rows that fit it and do not repeat a position. Rows count reels and positions from
 * 1 while callers count from 0, so the two are converted at the edges.
 */
#include "tables/rewards/bingo_spin_info.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

std::vector<int> BingoSpinInfo::GetRewardImages(int slotIndex) const {
  // Sorts a copy, so the stored reel keeps its file order.
  std::vector<Info> rows = Reel(slotIndex);
  std::ranges::stable_sort(rows, {}, [](const Info& info) { return info.RewardData.order; });
  std::vector<int> images;
  images.reserve(rows.size());
  for (const Info& info : rows) images.push_back(info.RewardImageIndex);
  return images;
}

std::vector<std::vector<int>> BingoSpinInfo::GetRewardImages() const {
  std::vector<std::vector<int>> reels;
  reels.reserve(infos.size());
  for (int reel = 0; reel < SlotCount(); ++reel) reels.push_back(GetRewardImages(reel));
  return reels;
}

int BingoSpinInfo::GetRewardImageNumber(int slotIndex, int rewardIndex) const {
  const std::vector<int> images = GetRewardImages(slotIndex);
  // The index is a rank among the sorted symbols, not a position number. With positions 1, 2 and
  // 4, index 2 gives the symbol at 4, while `GetReward` looks for position 3 and finds nothing.
  const int* image = ElementAt(images, rewardIndex);
  return image != nullptr ? *image : 0;
}

std::map<int, BingoSpinInfo::SimpleData> BingoSpinInfo::GetOrdersAndRatios(int slotIndex) const {
  std::map<int, SimpleData> positions;
  for (const Info& info : Reel(slotIndex)) {
    // Nothing is overwritten here, as `ParseRow` refuses a repeated position.
    positions[info.RewardData.order] = {info.RewardData.value, info.RewardData.ratio};
  }
  return positions;
}

std::vector<std::map<int, BingoSpinInfo::SimpleData>> BingoSpinInfo::GetOrdersAndRatios() const {
  std::vector<std::map<int, SimpleData>> reels;
  reels.reserve(infos.size());
  for (int reel = 0; reel < SlotCount(); ++reel) reels.push_back(GetOrdersAndRatios(reel));
  return reels;
}

BingoSpinRow::Reward BingoSpinInfo::GetReward(int slotOrder, int rewardOrder) const {
  const Info* info = FindOnReel(slotOrder, rewardOrder + 1);
  return info != nullptr ? info->RewardData : Info::Reward();
}

const BingoSpinRow* BingoSpinInfo::GetReward(int rewardId) const {
  const auto hasId = [&](const Info& info) { return info.RewardData.id == rewardId; };
  for (const auto& reel : infos) {
    if (const Info* info = FirstWhere(reel, hasId)) return info;
  }
  return nullptr;
}

void BingoSpinInfo::BeginParsing(const TableRows& rows) {
  std::set<std::string_view> reels;
  for (const TableRow& cells : rows) {
    // Counts distinct cell texts, so reels have to be numbered without gaps: 1, 2 and 4 make three
    // lists, and the rows of reel 4 are then refused.
    if (const auto* reel = ValueOf(cells, "slot_num")) reels.insert(*reel);
  }
  // Never shrinks the list, which would drop rows already held.
  infos.resize(std::max(infos.size(), reels.size()));
}

void BingoSpinInfo::ParseRow(RowReader& row) {
  Info info;
  info.key = row.Position();
  info.SlotIndex = row.Int("slot_num");
  info.RewardData.order = row.Int("item_num");
  info.RewardData.id = row.Int("reward_id");
  info.RewardImageIndex = row.Int("reward_img");
  info.RewardData.index = row.Int("reward_idx");
  info.RewardData.value = row.Int("reward_value");
  info.RewardData.ratio = row.Int("ratio");
  // Must pass before the row is stored, because `SlotIndex - 1` indexes `infos` unchecked below.
  if (info.SlotIndex < 1 || info.SlotIndex > SlotCount()) {
    return row.Fail(fmt::format("slot_num is out of range, key: {}", info.key));
  }
  if (FindOnReel(info.SlotIndex - 1, info.RewardData.order) != nullptr) {
    return row.Fail(fmt::format("item_num is repeated, key: {}", info.key));
  }
  infos[info.SlotIndex - 1].push_back(info);
}

const std::vector<BingoSpinRow>& BingoSpinInfo::Reel(int slotIndex) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Info> kNone;
  const auto* reel = ElementAt(infos, slotIndex);
  return reel != nullptr ? *reel : kNone;
}

const BingoSpinRow* BingoSpinInfo::FindOnReel(int slotIndex, int order) const {
  return FirstWhere(Reel(slotIndex),
                    [&](const Info& info) { return info.RewardData.order == order; });
}

}  // namespace cw
