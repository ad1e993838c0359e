#pragma once

#include <string_view>

namespace cw {

class Driver;
class Object;

/// What a player's finger can do on the screen as it stands: every call is one real input, or none
/// when there is nothing to reach.
class Finger {
 public:
  explicit Finger(Driver& driver) : driver(driver) {}

  /// Taps the first uncovered object of that name; false if none is on screen.
  bool Tap(std::string_view name);
  bool Tap(const Object& object);
  /// Like `Tap`, but passes over a greyed button, which would not answer.
  bool Press(std::string_view name);
  /// Drags the floor towards an object on it, or a widget over it, that lies beyond the screen's
  /// edge. False if the object is already in reach.
  bool PanTo(const Object& object);

 private:
  Driver& driver;
};

}  // namespace cw
