/*
 * Stores the station records by event and then by stage, and logs a lookup that finds none.
 */
#include "tables/events/event_point_maker_info.h"

#include <utility>

#include "engine/base/log.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const EventPointMakerRow* EventPointMakerInfo::GetInfo(int eventType, int stage) const {
  const Info* info = GroupOf(infos, eventType).Find(stage);
  if (info == nullptr) LogError("{} info dont exist, stage: {}", eventType, stage);
  return info;
}

void EventPointMakerInfo::ParseRow(RowReader& row) {
  const auto eventType = row.Key("event_type");
  if (!eventType) return;
  Info info;
  info.EventType = *eventType;
  // A row without a readable stage is still kept, as stage 0, whereas one without an event type is
  // dropped above.
  info.key = info.Stage = row.Key("stage", "stage dont exist, key: 0").value_or(0);
  row.SetKey(std::to_string(info.Stage));
  RowMap<Info>& stages = infos[*eventType];
  // The first row of a stage wins, and a later one for the same event is skipped without a log
  // entry.
  if (stages.Contains(info.Stage)) return;
  info.Manager_Main = row.Int("main_manager");
  info.Manager_Sub = row.Int("sub_manager");
  info.OpenLevel = row.Int("open_level");
  info.OpenPrice = row.Int("open_price");
  info.Name = row.Text("name");
  info.addPoint = row.Int("point_get_add");
  info.rewardPointPass = row.Int("clear_reward_value");
  stages.Add(std::move(info));
}

}  // namespace cw
