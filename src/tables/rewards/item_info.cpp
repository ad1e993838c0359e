/*
 * Reads the items and builds the name and picture to show. For the four event items both are
 * worked out at each call, so they follow the current event.
 */
#include "tables/rewards/item_info.h"

#include "core/game_type.h"
#include "engine/data/localization.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr int kFirstEventItemIdx = 59010;
constexpr int kLastEventItemIdx = 59013;

bool IsEventItem(int idx) { return idx >= kFirstEventItemIdx && idx <= kLastEventItemIdx; }

}  // namespace

std::string ItemRow::Img() const {
  return IsEventItem(key) ? Format(img, Metadata::EventPeriod().GetCardLookEvent()) : img;
}

std::string ItemRow::Name() const {
  const EventPeriodRow* event = Metadata::EventPeriod().GetInfo(CurrentGameType());
  if (!IsEventItem(key) || event == nullptr) return Localize(NameKey);
  // The event's key is put into its point name, and that text is then put into the item's own
  // name.
  return LocalizeFormat(NameKey, LocalizeFormat(event->pointName, event->key));
}

void ItemInfo::ReadColumns(RowReader& row, Info& info) {
  info.NameKey = row.Text("name_key");
  info.img = row.OptionalText("img");
  const auto price = row.TryInt({"price_value", "price dont exist, key:{0}"});
  // A dropped row is not added by KeyedTable, so no item is held without a price.
  if (!price) return row.Drop();
  info.Price = *price;
}

}  // namespace cw
