#pragma once

#include "engine/base/geometry.h"

namespace cw {

class Driver;
class Random;

/// A player with no plan, for finding what breaks. It never confirms the question to quit.
class Monkey {
 public:
  explicit Monkey(Driver& driver);

  /// Random taps, double taps, drags, back keys and absences.
  void Play(int inputs);

 private:
  void Act();
  Vec2 AnyPoint();
  /// Mostly a point on something tappable; blind taps alone would seldom get far.
  Vec2 Target();
  void Tap(Vec2 point);

  Driver& driver;
  Random& dice;
};

}  // namespace cw
