#pragma once

#include "engine/scene/component.h"

namespace cw {

class Sprite;
struct ShopRow;

/// Shows while the shop has a chest or a time warp to give away, and leads there.
class FreeItemButton : public Component {
 public:
  /// Chests first, the shop's last one first. Null when nothing is free.
  static const ShopRow* FindFreeItem();

  /// An item on show is only replaced or hidden with `init`.
  void Refresh(bool init);
  void OnClickShopAds();

  void Bind(Binder& bind) override;

 private:
  void DrawIcon();

  Handle<Sprite> spShopAds;
  const ShopRow* shopAdsInfo = nullptr;
};

}  // namespace cw
