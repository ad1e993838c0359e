#pragma once

#include <map>
#include <string>

#include "tables/source/base_info.h"
#include "tables/source/row_map.h"

namespace cw {

struct EventPointMakerRow : BaseInfo::BaseDataInfo {
  int EventType = 0;
  /// The stage's number, not its idx.
  int Stage = 0;
  /// The two cards whose bonuses multiply the station's points.
  int Manager_Main = 0;
  int Manager_Sub = 0;
  /// The card level and the gold that hire the manager.
  int OpenLevel = 0;
  int OpenPrice = 0;
  /// A text key; {0} takes the name of the event's points.
  std::string Name;
  /// The base points of one cycle.
  int addPoint = 0;
  /// The pass value granted for each quest claimed.
  int rewardPointPass = 0;
};

/// The event-point station of each stage of each event ("Event_Point_Maker").
class EventPointMakerInfo : public BaseInfo {
 public:
  using Info = EventPointMakerRow;

  const Info* GetInfo(int eventType, int stage) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::map<int, RowMap<Info>> infos;
};

}  // namespace cw
