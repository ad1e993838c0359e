#pragma once

#include "tables/source/keyed_table.h"

namespace cw {

/// A level of the event-point station.
struct EventPointRow : BaseInfo::BaseDataInfo {
  /// `Price`, `Value` and `Time` after the player's investments in the station.
  BigInt UpgradePrice() const;
  BigInt CreateValue() const;
  float Speed() const;

  /// The gold that buys the next level.
  BigInt Price;
  /// The point multiplier and the seconds of one cycle.
  int Value = 0;
  float Time = 0;
};

/// The level curve of the event-point station ("Event_Point").
class EventPointInfo : public KeyedTable<EventPointRow> {
 public:
  EventPointInfo() : KeyedTable("level") {}

  const Info* GetInfo(int level) const;
  int GetMaxLevel() const { return Infos().size(); }
  bool IsMaxLevel(int level) const { return level >= GetMaxLevel(); }

  /// How many level-ups in a row `gold` pays for. Like the sum below, it stops at a missing level.
  int GetMultiUpLevel(int level, const BigInt& gold) const;
  BigInt GetMultiPrice(int nowLv, int upCount) const;

 private:
  void ReadColumns(RowReader& row, Info& info) override;
  void OnDuplicate(const RowReader&) override {}
};

}  // namespace cw
