#pragma once

#include "engine/base/signal.h"

namespace cw {

class MainUI;

/// Saves the game being left, makes `gameType` current, and loads its floor.
void SwitchGame(int gameType, Action onChangeEnd);

void OpenTimeAttackIfDue(MainUI& hub);

}  // namespace cw
