/*
 * Holds the steps of the boost in the order their rows were read, and sums their times. Remote
 * rows are tried first, and the caller's rows are the fallback.
 */
#include "tables/shop/ad_double_info.h"

#include "core/time_util.h"
#include "engine/base/log.h"
#include "tables/source/csv_reader.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const AdDoubleRow* AdDoubleInfo::GetInfo(int idx) const {
  const Info* info = ElementAt(orderList, idx);
  if (info == nullptr) {
    Log(LogLevel::Error, orderList.empty() ? "orderList is empty." : "out of range in orderList.");
  }
  return info;
}

// The pointers lead into `orderList`, so they must not be kept across a later parse or clear.
std::vector<const AdDoubleRow*> AdDoubleInfo::GetRewardInfo() const {
  std::vector<const Info*> steps;
  for (const Info& info : orderList) {
    if (info.Reward_Idx != -1) steps.push_back(&info);
  }
  return steps;
}

int AdDoubleInfo::MaxTime() const {
  int seconds = 0;
  for (const Info& info : orderList) seconds += info.Time;
  return seconds;
}

int AdDoubleInfo::GetMaxTimeHour() const { return MaxTime() / kSecondsPerHour; }

bool AdDoubleInfo::Parsing(const TableRows& rows) {
  const auto remote = CSVReader::ReadRemote("Ad_Double");
  // A remote table that fails midway leaves nothing behind, because the second parse begins by
  // clearing the list.
  return (remote && BaseInfo::Parsing(*remote)) || BaseInfo::Parsing(rows);
}

void AdDoubleInfo::ParseRow(RowReader& row) {
  row.StopAtFirstFailure();
  Info info;
  info.Order = row.Int("order");
  info.Time = row.Int("time_value");
  info.Reward_Type = row.Int("reward_type");
  info.Reward_Idx = row.Int("reward_idx");
  info.Reward_Value = row.Int("reward_value");
  // A row with a bad cell is left out whole.
  if (!row.HasFailed()) orderList.push_back(info);
}

}  // namespace cw
