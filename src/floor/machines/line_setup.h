#pragma once

#include <memory>
#include <string>

#include "engine/data/big_int.h"
#include "floor/direction.h"

namespace cw {

class FactoryData;

/// What a line is built from.
struct LineSetup {
  std::shared_ptr<FactoryData> data;
  int layerIndex = 1;
  DIRECTION dir = DIRECTION::LEFT;
  std::string machineColor;
  std::string topping;
  BigInt managerEquipPrice;
};

/// Which of a line's cards the player owns. Each changes the line's look.
struct LineAddons {
  bool machine = false;
  bool slot = false;
  bool special = false;
};

}  // namespace cw
