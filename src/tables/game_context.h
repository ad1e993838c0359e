#pragma once

namespace cw {

/// The game type of the main game; any other game type is an event's id.
inline constexpr int kMainGameType = 0;

/// Which game is being played, and where. Tables and records both depend on it.
class GameContext {
 public:
  static int GameType();
  static void SetGameType(int gameType);
  static bool IsEventGame() { return GameType() != kMainGameType; }

  /// The region setting, which hides real-money offers and pays the premium pass in ad coins.
  static bool IsChinese();
};

}  // namespace cw
