#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/data/big_int.h"

namespace cw {

class StageData;
class UserData;
struct EventPointMakerRow;

/// The cards that belong to one manager's seat, and the level that it asks for.
struct SeatCards {
  static constexpr int kNone = -1;
  using Ids = std::array<int, 4>;

  /// Layer 0 is the press. Nothing when the tables do not know the line.
  static std::optional<SeatCards> OfLayer(const StageData& stage, int layer);
  static SeatCards OfStation(const EventPointMakerRow& station);

  /// The card that takes the seat. The level may be asked of another one.
  int Manager() const { return working.front(); }
  /// The product of the multipliers of the working cards that `record` owns.
  BigInt Bonus(const UserData& record) const;

  std::string title;
  /// The manager, then the machine, slot and special cards.
  Ids working{kNone, kNone, kNone, kNone};
  /// The cells of the popup. The first is the card that must have `needLevel`.
  Ids shown{kNone, kNone, kNone, kNone};
  int needLevel = 0;
};

/// The event station of the record's stage; null when it has none.
const EventPointMakerRow* CurrentStationRow(const UserData& record);

}  // namespace cw
