#pragma once

namespace cw {

class PopupShopPageNestedTap;

/// Fills the shop's package tab: the running offer first, then the fixed packages of the game.
void AddPackagePages(PopupShopPageNestedTap& tab);

}  // namespace cw
