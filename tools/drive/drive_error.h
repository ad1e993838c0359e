#pragma once

#include <stdexcept>
#include <string>

namespace cw {

/// A command could not be carried out. The message is one line.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A command failed in a running game; the message already tells what was on screen.
class ScreenError : public DriveError {
 public:
  using DriveError::DriveError;
};

/// The game quit of its own accord in the middle of a command.
class GameQuit : public DriveError {
 public:
  explicit GameQuit(int status)
      : DriveError("the game quit with status " + std::to_string(status)), status(status) {}

  int Status() const { return status; }

 private:
  int status;
};

}  // namespace cw
