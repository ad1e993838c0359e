/*
 * Picks the name, description and colours under which a chest appears, after mapping three event
 * ids to ids of the main game.
 */
#include "shop/chests/chest_look.h"

#include <iterator>

namespace cw {
namespace {

struct Colors {
  Color banner;
  Color outline;
};

/// By the last digit of the chest's id, from 1.
constexpr Colors kColors[] = {
    {Color::FromBytes(111, 214, 181), Color::FromBytes(31, 104, 84)},
    {Color::FromBytes(98, 182, 240), Color::FromBytes(33, 84, 138)},
    {Color::FromBytes(155, 123, 232), Color::FromBytes(74, 48, 140)},
    {Color::FromBytes(255, 123, 169), Color::FromBytes(146, 40, 82)},
    {Color::FromBytes(185, 196, 214), Color::FromBytes(74, 84, 108)},
    {Color::FromBytes(255, 190, 61), Color::FromBytes(140, 74, 16)},
};

int DisplayIdx(int chestIdx) {
  switch (chestIdx) {
    case 99001:
      return 90002;
    case 99002:
      return 90003;
    case 99003:
      return 90006;
    default:
      return chestIdx;
  }
}

}  // namespace

ChestLook ChestLook::Of(int chestIdx) {
  const int displayIdx = DisplayIdx(chestIdx);
  // Id 99002 becomes 90003, whose last digit 3 gives index 2, the third pair. A last digit of 0
  // gives -1 and 7 gives 6, past the six pairs; both fall back to the first pair.
  const int index = displayIdx % 10 - 1;
  const Colors& colors = kColors[index >= 0 && index < std::ssize(kColors) ? index : 0];
  return {displayIdx, colors.banner, colors.outline};
}

}  // namespace cw
