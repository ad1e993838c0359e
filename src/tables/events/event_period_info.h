#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/source/base_info.h"
#include "tables/source/row_map.h"

namespace cw {

/// When one event runs. Instants are UTC ticks, and all comparisons with them are strict.
struct EventPeriodRow : BaseInfo::BaseDataInfo {
  bool IsPreEvent() const;
  bool IsEvent() const;
  bool IsCloseEvent() const;
  bool IsEventDateEqual(std::int64_t ticks) const { return eStart <= ticks && ticks < eEnd; }

  std::int64_t pre_start = 0;
  std::int64_t eStart = 0;
  std::int64_t eEnd = 0;
  /// The text key of the event's points.
  std::string pointName;
};

/// The event calendar: a fixed rotation, worked out once per start-up.
///
/// An event's id is also its game type. Queries read the clock each time, and answer false, 0, -1
/// or the empty text for an id that is not in the calendar.
class EventPeriodInfo : public BaseInfo {
 public:
  using Info = EventPeriodRow;

  /// The days an event runs, and the days between two events.
  static constexpr int eventPeriod = 8;
  static constexpr int eventBreak = 1;

  /// Enters today's event, the four before it and the next one.
  void CheckEventPeriod();

  const Info* GetInfo(int idx) const { return infos.Find(idx); }
  /// The ids, oldest first.
  std::vector<int> EventList() const;

  bool IsPreEvent(int idx) const;
  bool IsEvent(int idx) const;
  bool IsClosedEvent(int idx) const;
  /// The running event or, unless `onlyEvent`, the one that starts within a day.
  int GetIsEventIdx(bool onlyEvent) const;

  /// Until the start (`pre`) or the end.
  std::string GetEventRemainTimeStr(int idx, bool pre) const;
  /// Whole seconds until the pre-event day (`pre`) or the end; -1 with less than one left.
  std::int64_t GetEventRemainTime(int idx, bool pre) const;
  std::int64_t GetRemainTimeToStartEvent(int idx) const;

  /// The oldest closed event that was played and still awaits its closing exchange.
  int GetEnableExchangeEvent() const;
  bool isEnableExchangeEvent(int idx) const;

  /// The event whose pictures an event card is drawn with: the event game being played or, in
  /// the main game, which has no event art, the event that ended last (the oldest one when none
  /// has ended yet). 0 with an empty calendar.
  int GetCardLookEvent() const;

  void ClearDatas() override { infos.Clear(); }

 private:
  void ParseRow(RowReader& row) override;
  void Add(int idx, std::int64_t preStart, std::int64_t start, std::int64_t end);

  RowMap<Info> infos;
};

}  // namespace cw
