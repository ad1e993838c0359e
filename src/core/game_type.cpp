/*
 * Keeps the current game type in per-run state; it starts as the main game until a switch sets
 * another.
 */
#include "core/game_type.h"

#include "engine/base/per_run.h"

namespace cw {
namespace {

struct CurrentGame {
  int type = kMainGameType;
};

}  // namespace

int CurrentGameType() { return PerRun<CurrentGame>().type; }
void SetCurrentGameType(int gameType) { PerRun<CurrentGame>().type = gameType; }

}  // namespace cw
