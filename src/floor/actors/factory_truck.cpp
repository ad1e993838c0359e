/*
 * Runs a truck through a loop of driving in, waiting, driving off and starting over. OnUpdate
 * drives the loop by the state: it counts the wait, advances the move and calls Arrive at its end.
 * AcceptProduct can cut the wait short by filling the last place.
 */
#include "floor/actors/factory_truck.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {
namespace {

constexpr float kDriveSeconds = 1;

}  // namespace

CW_COMPONENT(FactoryTruck);

void FactoryTruck::Bind(Binder& bind) {
  bind.OptionalRef("Tweener", Tweener);
  bind.Ref("ProductContainer", ProductContainer);
  bind.Value("wait-time", waitTime);
}

void FactoryTruck::OnCreate() {
  if (!ProductContainer) return;
  const auto places = ProductContainer->GetAllInChildren<Sprite>(Search::All);
  // The number of sprites found is the truck's capacity, as SetLoad shows one for each cake.
  ProductRenderes.assign(places.begin(), places.end());
}

void FactoryTruck::Init(std::string_view cakeImage, Object& start, Object& mid, Object& end,
                        std::function<void(FactoryTruck&)> onStartWait) {
  transStart = &start;
  transMid = &mid;
  transEnd = &end;
  onEventStartWait = std::move(onStartWait);
  for (const Handle<Sprite>& place : ProductRenderes) place->SetPicture(cakeImage);
  StartMove();
}

void FactoryTruck::OnUpdate() {
  if (IsWaiting()) {
    waitTimer += deltaTime();
    // MoveEnd can change the state to EndMoving, in which case the code below already takes the
    // first step of the drive in this update.
    if (waitTimer >= waitTime) MoveEnd();
  }
  if (!IsMoving()) return;
  Owner().SetLocalPosition(move.Advance(deltaTime()));
  if (move.IsOver()) Arrive();
}

void FactoryTruck::Arrive() {
  if (state == TRUCK_STATE::EndMoving) return StartMove();
  state = TRUCK_STATE::Wait;
  // The state is Wait before the callback runs, so the callback may load the truck at once;
  // AcceptProduct takes nothing in another state.
  if (onEventStartWait) onEventStartWait(*this);
}

void FactoryTruck::Move(Vec2 target, float time, PTween::EaseType easeType) {
  // The state before the call decides which leg this is. A call during a drive keeps the leg and
  // only changes its target and timing.
  if (state == TRUCK_STATE::None) state = TRUCK_STATE::StartMoving;
  if (state == TRUCK_STATE::Wait) state = TRUCK_STATE::EndMoving;
  move = {Owner().LocalPosition(), target, time, easeType};
}

void FactoryTruck::DriveTo(const Handle<Object>& stop) {
  if (stop) Move(stop->LocalPosition(), kDriveSeconds, Ease::Linear);
}

void FactoryTruck::StartMove() {
  // Must come before DriveTo, since Move turns only None into StartMoving.
  state = TRUCK_STATE::None;
  SetLoad(0);
  if (transStart) Owner().SetWorldPosition(transStart->WorldPosition());
  DriveTo(transMid);
}

void FactoryTruck::MoveEnd() {
  waitTimer = 0;
  DriveTo(transEnd);
}

int FactoryTruck::AcceptProduct(int amount) {
  if (!IsWaiting()) return 0;
  const int room = static_cast<int>(ProductRenderes.size()) - acceptedProductCount;
  // With 6 places and 4 cakes aboard, an offer of 5 leaves room for 2: it takes 2, returns 2 and
  // drives off. A negative offer counts as 0.
  const int taken = std::clamp(amount, 0, room);
  SetLoad(acceptedProductCount + taken);
  if (amount > 0 && Tweener) Tweener->Restart();
  if (taken == room) MoveEnd();
  return taken;
}

void FactoryTruck::SetLoad(int count) {
  acceptedProductCount = count;
  for (int i = 0; i < std::ssize(ProductRenderes); ++i) SetActive(ProductRenderes[i], i < count);
}

}  // namespace cw
