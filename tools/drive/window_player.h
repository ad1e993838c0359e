#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/finger.h"

namespace cw {

class Driver;
class Object;

/// The auto-player's way through lessons and windows: it reads the speeches, taps where an arrow
/// points, takes what a window gives for free, and closes every other window.
class WindowPlayer {
 public:
  explicit WindowPlayer(Driver& driver);

  /// One step through the lesson or the front window; false when neither is up.
  bool Act();
  /// The name of the front window, or empty.
  static std::string FrontWindow(const Driver& driver);
  /// The shop's chests that are free at this moment.
  static std::vector<int> FreeChests();
  /// The owned cards that have the copies and the nuts for their next level, those at work first.
  static std::vector<int> CardsToLevel(bool seatedOnly);
  /// Whether the event's window should take the player into the event's game.
  void SetWantsEvent(bool value) { wantsEvent = value; }
  /// The events whose exchange was asked for since the last call.
  std::vector<int> TakeExchanges() { return std::exchange(exchanges, {}); }

 private:
  bool FollowLesson();
  bool IsNewLesson(const Object& target);
  bool Answer(std::string_view window);
  bool Hire();
  bool LevelCard();
  bool OpenCard();
  bool TakeFreeChest();
  /// Exchanges an ended event, or enters a running one when that is wanted.
  bool AnswerEvent();
  bool Close(std::string_view window);
  /// Gives a window that is still opening a few beats before closing it.
  bool Linger();

  Driver& driver;
  Finger finger;
  std::string window;
  int beatsOnWindow = 0;
  /// A card's level-up, and the way to it, are tried once until every window has closed.
  bool openedCard = false;
  bool levelledCard = false;
  /// Likewise, the shop's tab that holds a free chest.
  bool triedTab = false;
  bool wantsEvent = false;
  std::vector<int> exchanges;
  /// The frame at which each arrow's target was last followed.
  std::map<const Object*, std::int64_t> lessonFrames;
};

}  // namespace cw
