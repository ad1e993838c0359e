#pragma once

#include <deque>
#include <string_view>

#include "engine/render/picture.h"
#include "floor/rails/base_rail.h"

namespace cw {

class Animator;
class EndGiftObject;

/// The last rail, which runs into the shop. It follows the last opened line down the floor.
class EndRail : public BaseRail {
 public:
  void Init(std::string_view railAni, int layer) override;
  void Reset(DIRECTION dir, Vec2 createPos);

  /// Opens the door, and sends `amount` gifts that show `tex` into the shop.
  void RestoreRailObject(const PicturePtr& tex, int amount);
  void CreateGiftObject(const PicturePtr& tex);
  void OpenDoor();
  void CloseDoor();

  void Bind(Binder& bind) override;

 private:
  EndGiftObject* TakeGift();

  Handle<Object> PrefabEndGiftObject;
  Handle<Object> TransToFactory;
  Handle<Object> building;
  Handle<Animator> FactoryAPDoor;
  std::deque<Handle<EndGiftObject>> giftObjectPool;
  bool isDoorOpen = false;
};

}  // namespace cw
