#pragma once

namespace cw {

class UserData;

/// The player: one record for the main game (type 0), and one for each event game.
class Me {
 public:
  /// The record of the game being played. An event's is made when missing, but not loaded.
  static UserData& Home();
  /// The main game's record, which also holds the gems, the ad coins and the collection.
  static UserData& GetBaseHome();
  /// An event's record is made and loaded on first use.
  static UserData& GetHomeType(int type);

  /// Whether this event's record is in memory.
  static bool IsHomeData(int type);
  static void RemoveEventHome(int eventIdx);
  static void RemoveAllEventHome();

  /// Stores each record that differs from what it last loaded or stored. Every
  /// `UserData::SaveData` ends with this, so that the stored records always belong together.
  static void SaveChangedRecords();
};

}  // namespace cw
