#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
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
  static std::string FrontWindow();
  /// The shop's chests that are free at this moment.
  static std::vector<int> FreeChests();
  /// The owned cards that have the copies and the nuts for their next level.
  static std::vector<int> CardsToLevel();

 private:
  bool FollowLesson();
  bool IsNewLesson(const Object& target);
  bool Answer(std::string_view window);
  bool Hire();
  bool LevelCard();
  bool OpenCard();
  bool TakeFreeChest();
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
  /// The frame at which each arrow's target was last followed.
  std::map<const Object*, std::int64_t> lessonFrames;
};

}  // namespace cw
