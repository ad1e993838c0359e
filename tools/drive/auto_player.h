#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "drive/commands.h"
#include "drive/floor_player.h"
#include "drive/window_player.h"
#include "engine/data/big_int.h"

namespace cw {

class Driver;

/// Plays the current game like a thrifty player who spends no real money, by input alone. It reads
/// the record, the tables and the screen to decide.
///
/// It plays the first hour without a break, and then ten minutes every six hours, quitting the
/// game in between; the absences pay offline earnings as they would a player. While an event runs,
/// every other sitting goes to the event's game, until its last stage is done; an event that has
/// ended is exchanged.
class AutoPlayer {
 public:
  AutoPlayer(Driver& driver, Answer answer);

  /// Plays until that stage number of the current game, and until that many events it played have
  /// been exchanged; then on until that game's floor shows with no window over it. Played from the
  /// main game, it also takes part in events; played from an event's game, it stays there. The
  /// stage after the last is reached when the last stage's quests are all claimed. Answers
  /// `{"stage", "played_s", "elapsed_s"}` for each stage reached and
  /// `{"event", "event_stage", "played_s", "elapsed_s"}` for each event exchanged, and fails when
  /// the game stands still for too long.
  void Play(int lastStage, int events = 0);

 private:
  bool IsDone() const;
  void Sit(double seconds);
  /// At the start of a sitting: the main game, or the running event's.
  void ChooseGame();
  /// Back to the main game from an event whose last stage is done.
  void LeaveFinishedEvent();
  void Beat();
  bool IsOnFloor() const;
  /// The floor of the game in which play began shows, with no window over it.
  bool IsSettled() const;
  void NoteStage();
  void NoteEvents();
  void NoteProgress();
  /// The stage number of the game in which play began, one more once its last stage is done.
  int HomeStage() const;
  bool IsInHomeGame() const;
  /// Whatever a purchase, a claim or a clear changes.
  static std::string Fingerprint();

  double PlayedSeconds() const;
  std::int64_t ElapsedSeconds() const;

  Driver& driver;
  Answer answer;
  WindowPlayer windows;
  FloorPlayer floor;

  std::int64_t firstFrame;
  std::int64_t startUtc;
  int lastStage = 0;
  int homeType = 0;
  int events = 0;
  /// 0 until the floor first shows.
  int stage = 0;
  /// Sittings in the main game since the stage began.
  int stageSittings = 0;
  int sittings = 0;
  int exchanged = 0;
  std::set<int> finishedEvents;
  /// What the record and the gold were at the last progress, in played seconds.
  std::string fingerprint;
  BigInt gold;
  double lastProgress = 0;
};

}  // namespace cw
