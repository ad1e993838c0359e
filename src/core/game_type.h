#pragma once

namespace cw {

/// Any other game type is the id of a live event.
inline constexpr int kMainGameType = 0;

/// The game being played. It is kept here so that every layer can ask; the game switch sets it.
int CurrentGameType();
void SetCurrentGameType(int gameType);

inline bool IsEventGame() { return CurrentGameType() != kMainGameType; }

}  // namespace cw
