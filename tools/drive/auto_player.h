#pragma once

#include <cstdint>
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
/// It plays the first hour without a break, and then ten minutes every six hours; the absences
/// between them pay offline earnings as they would a player.
class AutoPlayer {
 public:
  AutoPlayer(Driver& driver, Answer answer);

  /// Plays until that stage number, and on until its floor shows with no window over it. Answers
  /// `{"stage", "played_s", "elapsed_s"}` for each stage reached, and fails when the game stands
  /// still for too long.
  void Play(int lastStage);

 private:
  void Sit(double seconds, int lastStage);
  void Beat();
  bool IsOnFloor() const;
  /// The stage's own floor shows, with no window over it.
  bool IsSettled() const;
  void NoteStage();
  void NoteProgress();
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
  /// 0 until the floor first shows.
  int stage = 0;
  std::int64_t stageStartUtc = 0;
  /// What the record and the gold were at the last progress, in played seconds.
  std::string fingerprint;
  BigInt gold;
  double lastProgress = 0;
};

}  // namespace cw
