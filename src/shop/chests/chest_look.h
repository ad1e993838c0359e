#pragma once

#include <string>

#include "engine/base/color.h"

namespace cw {

/// How the shop presents a chest. An event's chests look like their twins of the main game.
struct ChestLook {
  static ChestLook Of(int chestIdx);

  std::string NameKey() const { return "str_chest_name_" + std::to_string(displayIdx); }
  std::string DescriptionKey() const { return "str_chest_desc_" + std::to_string(displayIdx); }

  int displayIdx = 0;
  Color banner;
  Color outline;
};

}  // namespace cw
