/*
 * Puts the shop at the end of the belt and sends gifts through its door. RestoreRailObject opens
 * the door and starts the gifts; at the end of its hop a gift closes the door and joins the pool,
 * from which TakeGift serves before it creates a new one.
 */
#include "floor/rails/end_rail.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/rig.h"
#include "engine/scene/scene.h"
#include "floor/floor_names.h"
#include "floor/rails/end_gift_object.h"

namespace cw {

CW_COMPONENT(EndRail);

void EndRail::Bind(Binder& bind) {
  BaseRail::Bind(bind);
  bind.Ref("PrefabEndGiftObject", PrefabEndGiftObject);
  bind.Ref("TransToFactory", TransToFactory);
  bind.Ref("Shop", building);
  bind.Ref("FactoryAPDoor", FactoryAPDoor);
}

void EndRail::Init(std::string_view railAni, int layer) {
  SetLayerIndex(layer);
  RunTailBelt(railAni);
  SpineRail->SetSortingOrder(layer + 1);
}

void EndRail::Reset(DIRECTION dir, Vec2 createPos) {
  SetDirection(dir);
  // Mirrored back, so that the gifts always fly the same way.
  TransToFactory->SetLocalScale({MirrorScale(dir), 1});
  Owner().SetWorldPosition(createPos);
  // Read last, because the anchor's place in the world is settled only after the rail has been
  // mirrored and moved.
  building->SetWorldPosition(TransToFactory->WorldPosition());
}

void EndRail::RestoreRailObject(const PicturePtr& tex, int amount) {
  OpenDoor();
  for (int i = 0; i < amount; ++i) CreateGiftObject(tex);
}

void EndRail::CreateGiftObject(const PicturePtr& tex) {
  if (EndGiftObject* gift = TakeGift()) gift->StartMove(tex);
}

EndGiftObject* EndRail::TakeGift() {
  if (!giftObjectPool.empty()) {
    EndGiftObject* idle = giftObjectPool.front().Get();
    giftObjectPool.pop_front();
    return idle;
  }
  auto* gift = Instantiate<EndGiftObject>(*PrefabEndGiftObject, TransToFactory.Get());
  if (gift == nullptr) return nullptr;
  gift->Init([this, gift] {
    // With several gifts under way, the first to arrive shuts the door, and for the others the
    // cleared flag makes this call do nothing.
    CloseDoor();
    giftObjectPool.emplace_back(gift);
  });
  return gift;
}

void EndRail::OpenDoor() {
  if (!std::exchange(isDoorOpen, true)) FactoryAPDoor->Play(FloorNames::kDoorOpen);
}

void EndRail::CloseDoor() {
  if (std::exchange(isDoorOpen, false)) FactoryAPDoor->Play(FloorNames::kDoorClose);
}

}  // namespace cw
