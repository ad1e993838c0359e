/*
 * Turns touches on the floor into calls on its machines, seats and lines, and moves the camera for
 * pans and showcases. A touch that ends without a fast move is a tap, which `Tap` routes by the
 * hit object's name and then its tag. A pan only stores its ends and restarts a timer; `MovingPan`
 * does the moving, frame by frame. A showcase pans to its subject and dims the floor, which shuts
 * out touches until the animation's callback lifts the dim.
 */
#include <algorithm>
#include <utility>

#include "core/const_string.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/object.h"
#include "events/station/factory_event_point.h"
#include "floor/camera/camera_manager.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory.h"
#include "floor/machines/factory_controller.h"
#include "floor/machines/factory_slot.h"
#include "floor/overlay/factory_ui.h"
#include "floor/rails/side_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/packages/package_item_manager.h"
#include "ui/popup/back_button_listener.h"

namespace cw {
namespace {

/// A finger that moves further than this within one frame is dragging, in design pixels.
constexpr float kDragPixels = 20;

/// Calls `Method` on the nearest `Receiver` at or above the tapped object.
template <class Receiver, void (Receiver::*Method)()>
void Deliver(const Object& tapped) {
  // The collider may sit on a child of the object with the component. With no receiver found, the
  // tap is dropped.
  if (auto* receiver = tapped.GetInParents<Receiver>()) (receiver->*Method)();
}

void OpenOtherGames(const Object& /*tapped*/) {
  if (MainUI* mainUI = TycoonFacade::mainUI()) mainUI->OpenOtherGamePopup();
}

struct TapRoute {
  std::string_view key;
  void (*deliver)(const Object& tapped);
};

constexpr TapRoute kRoutesByName[] = {
    {"event_main", Deliver<FactoryEventPoint, &FactoryEventPoint::OnClick_Main>},
    {"event_sub", Deliver<FactoryEventPoint, &FactoryEventPoint::OnClick_PointBox>},
    {"event_manager", Deliver<FactoryEventPoint, &FactoryEventPoint::OnClick_Manager>},
    {"AddOtherGame", OpenOtherGames},
};

constexpr TapRoute kRoutesByTag[] = {
    {"FactoryMachine", Deliver<FactorySlot, &FactorySlot::OnClickSlot>},
    {"CreateController", Deliver<FactoryController, &FactoryController::OnClickController>},
    {"Factory", Deliver<Factory, &Factory::OnClickFatory>},
    {"FactoryManager", Deliver<FactoryManager, &FactoryManager::OnClickManager>},
    {"PartTimeManager", Deliver<FactoryManager, &FactoryManager::onClickPartTime>},
    {"FactoryEmpty", Deliver<SideRail, &SideRail::OnClickOpen>},
};

void Route(std::span<const TapRoute> routes, std::string_view key, const Object& tapped) {
  const auto route = std::ranges::find(routes, key, &TapRoute::key);
  if (route != routes.end()) route->deliver(tapped);
}

}  // namespace

void FactoryMgr::UpdateTouch(std::span<const Touch> touches) {
  if (isActiveDim || touches.empty()) return;
  if (FactoryUI* ui = TycoonFacade::factoryUI()) ui->HideSlotPurchaseTooltip();

  const Touch& touch = touches.front();
  if (touch.phase == TouchPhase::Began) {
    isScrolling = false;
    // A new finger takes over from a running pan, which would otherwise go on setting the camera's
    // position.
    CancelMovePan();
  } else if (touch.phase == TouchPhase::Moved) {
    // Once set, this lasts until the next touch begins: one frame of 25 pixels rules out a tap,
    // even if the finger then rests.
    if (touch.delta.Length() > kDragPixels) isScrolling = true;
  } else if (touch.phase == TouchPhase::Ended && !isScrolling) {
    Tap(touch.position);
  }
}

void FactoryMgr::Tap(Vec2 screenPoint) {
  const Collider* hit = PickFloor(screenPoint, ConstString::LayerIngameCol);
  if (hit == nullptr) return;
  const Object& tapped = hit->Owner();
  // Both tables are tried, so an object listed by name and by tag gets both calls.
  Route(kRoutesByName, tapped.Name(), tapped);
  Route(kRoutesByTag, tapped.Tag(), tapped);
}

void FactoryMgr::UpdateUI() {
  if (BaseGameUI* ui = TycoonFacade::currentUI()) ui->UpdateUIs(deltaTime());
  for (const auto& rail : sideRails) rail->UpdateUI();
}

// Replaces a pan that is still under way. Setting the timer to 0 starts the move; at `kPanSeconds`
// or more none is running.
void FactoryMgr::MovePan(Vec2 start, float targetX, float targetY) {
  startPos = start;
  targetPos = {targetX, targetY};
  panMoveTimer = 0;
}

// For a rail at -12 the camera goes to -10, and x stays as it is.
void FactoryMgr::PanTo(float floorY) {
  if (cameraManager() == nullptr) return;
  const Vec2 here = cameraManager()->Owner().WorldPosition();
  MovePan(here, here.x, floorY + kPanLift);
}

void FactoryMgr::PanUpBy(float screenPixels) {
  CameraManager* camera = cameraManager();
  if (camera == nullptr || screenPixels <= 0) return;
  const Affine toScreen = Camera::MainToScreen();
  // The difference of two mapped points drops the transform's offset and leaves its scale.
  const float pixelsPerUnit = toScreen.Apply(Vec2{0, 1}).y - toScreen.Apply(Vec2{0, 0}).y;
  if (pixelsPerUnit <= 0) return;
  const Vec2 here = camera->Owner().WorldPosition();
  // Lowering the camera raises the floor: 250 pixels at 100 per unit take it down 2.5.
  MovePan(here, here.x, here.y - screenPixels / pixelsPerUnit);
}

// The timer may pass the end within a step, but the clamp in `GetMovePos` then puts the camera
// exactly on the target, and the next call returns at once.
void FactoryMgr::MovingPan(float dt) {
  if (panMoveTimer >= kPanSeconds) return;
  panMoveTimer += dt;
  if (CameraManager* camera = cameraManager()) {
    camera->Owner().SetWorldPosition(GetMovePos(panMoveTimer, kPanSeconds));
  }
}

Vec2 FactoryMgr::GetMovePos(float timer, float totalTime) const {
  return Lerp(startPos, targetPos, Clamp01(timer / totalTime));
}

// Taps stop at the flag, in `UpdateTouch`, and drags at the camera's own switch, so the two must
// change together.
void FactoryMgr::SetIsActiveDim(bool value) {
  isActiveDim = value;
  if (CameraManager* camera = cameraManager()) camera->IsPanForPlayerScroll = !value;
}

void FactoryMgr::ActiveDim(bool active) {
  SetIsActiveDim(active);
  SetActive(dimObject, active);
  if (FactoryUI* overlay = TycoonFacade::factoryUI()) overlay->SetDimmed(active);
  if (MainUI* mainUI = TycoonFacade::mainUI()) active ? mainUI->OutUIs() : mainUI->InUIs();
}

void FactoryMgr::PlayEquipManagerByLayer(int layer) {
  PresentSeat(layer, ConstString::SortingLayerFactoryEffect, nullptr);
  refreshFactoryManagerState();
}

void FactoryMgr::PlayEquipManager(int cardIdx) {
  if (const BaseRail* rail = GetRail(cardIdx)) {
    const int layer = rail->layerIndex();
    PresentSeat(layer, ConstString::SortingLayerFrontEffect, [layer] {
      if (PackageItemManager* packages = PackageItemManager::Instance()) {
        packages->UpdatePackageData(layer);
      }
    });
  }
  refreshFactoryManagerState();
}

void FactoryMgr::PresentSeat(int layer, std::string_view sortingLayer, Action onShown) {
  const Handle<FactoryManager> seat = GetSeat(layer);
  // Without a seat nothing is dimmed, since no callback would come to lift it.
  if (!seat) return;
  std::string usualLayer = seat->ManagerSortingLayer();
  seat->SetManagerSortingLayer(sortingLayer);
  BeginShowcase(GetRailForIndex(layer)->pos().y);
  seat->PlayShowAnimation(
      [this, seat, usualLayer = std::move(usualLayer), onShown = std::move(onShown)] {
        // The seat may be gone by the time the animation ends, so its handle is tested; the dim is
        // lifted either way.
        if (seat) seat->SetManagerSortingLayer(usualLayer);
        ActiveDim(false);
        if (onShown) onShown();
      });
}

void FactoryMgr::PlayEquipEventManager() {
  if (!eventPointObj) return;
  eventPointObj->SetSpineSortLayer(ConstString::SortingLayerFrontEffect);
  BeginShowcase(eventPointObj->Owner().WorldPosition().y);
  eventPointObj->StartAutoManagerEquipAni([this] {
    eventPointObj->SetSpineSortLayer(ConstString::SortingLayerCharacter);
    ActiveDim(false);
  });
}

void FactoryMgr::BeginShowcase(float floorY) {
  back_button_listener::Clear();
  // A touch can't cancel this pan once the dim is on: `UpdateTouch` returns before it gets to
  // `CancelMovePan`.
  PanTo(floorY);
  ActiveDim(true);
}

}  // namespace cw
