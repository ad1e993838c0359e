#pragma once

/// What the debug panel does to the current game.
namespace cw::Cheats {

/// Runs the boost, the race and the shop's timers on, and pays the gold of that time.
void SkipTime(int seconds);
/// Forgets an event's record, unless that event is being played.
void RemoveEventRecord(int eventIdx);
/// At least 1.
void SetGameSpeed(int speed);
/// Forwards, as far as the last stage, it pays every chest on the way, and doubles about
/// `doubledPercent` of the stages' quest chests. Backwards it pays nothing.
void GoToStage(int stageIdx, int doubledPercent);

}  // namespace cw::Cheats
