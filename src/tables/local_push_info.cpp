/*
 * Keeps the rows as text keys and looks the wording up on each request, in the localization
 * current at that moment.
 */
#include "tables/local_push_info.h"

#include <utility>

#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "tables/source/row_reader.h"

namespace cw {
namespace {

std::string LocalizeQuietly(const std::string& key) {
  // A key without a translation is shown as it stands.
  return Localization::Current().Exists(key) ? Localize(key) : key;
}

}  // namespace

std::string LocalPushRow::TitleText() const { return LocalizeQuietly(TitleKey); }

std::string LocalPushRow::DescText() const { return LocalizeQuietly(DescKey); }

void LocalPushInfo::ParseRow(RowReader& row) {
  row.StopAtFirstFailure();
  Info info;
  info.key = info.Idx = row.Int({"idx", "Error!! idx"});
  info.TitleKey = row.Text({"title", "Error!! title"});
  info.DescKey = row.Text({"desc", "Error!! desc"});
  info.Time = row.Try({"time", "Error!! time"}, ParseNumber<std::int64_t>).value_or(0);
  // The failed row is not added; the rows already in the list are left there.
  if (row.HasFailed()) return row.EndTable();
  pushDatas.push_back(std::move(info));
}

}  // namespace cw
