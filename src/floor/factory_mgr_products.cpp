/*
 * Circulates products between an idle pool and the belt. A press takes a pooled product or
 * instantiates a new one, places it at the start rail and sends it on its first leg. Later legs
 * and the return to the pool go through the two callbacks bound when the product was made.
 */
#include <vector>

#include "engine/scene/scene.h"
#include "floor/factory_mgr.h"
#include "floor/floor_names.h"
#include "floor/products/rail_object.h"
#include "floor/rails/end_rail.h"
#include "floor/rails/start_rail.h"
#include "state/me.h"
#include "state/user_data.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {
namespace {

constexpr std::string_view kProductTemplate = "Prefabs/Factory/Rail/Objects/RailObject";
/// The press rail is half as long as the others.
constexpr float kPressLegShare = 0.5f;

}  // namespace

RailObject* FactoryMgr::CreateRailObject() {
  const std::shared_ptr<StageData> stage = Me::Home().CurrentStageData;
  const StageRow* row = stage ? stage->stageInfo() : nullptr;
  if (row == nullptr) return nullptr;

  RailObject* product = TakeRailObject();
  AdvanceTutorialOnPress();
  if (product == nullptr) return nullptr;

  product->Owner().SetWorldPosition(startRail->pos());
  product->CreateObject(stage->Idx, row->ProductPrice);
  activeRailObjects.emplace_back(product);
  // Half the length in half the time keeps the speed even: with a railMoveTime of 2, this leg
  // takes 1.
  MoveNextRail(*product, kPressLegShare);
  return product;
}

RailObject* FactoryMgr::TakeRailObject() {
  if (!railObjectPool.empty()) {
    RailObject* idle = railObjectPool.front().Get();
    railObjectPool.pop_front();
    return idle;
  }
  auto* product = Instantiate<RailObject>(kProductTemplate, RailObjectContainer.Get());
  if (product != nullptr) {
    // Only a new product is initialised; one from the pool keeps the callbacks it already has.
    product->Init(railMoveTime, std::bind_front(&FactoryMgr::MoveNextRail, this),
                  std::bind_front(&FactoryMgr::ReuseRailObject, this));
  }
  return product;
}

void FactoryMgr::MoveNextRail(RailObject& product, float speedRatio) {
  const BaseRail* next = GetNextRail(product.curRailIndex());
  if (next == nullptr) return product.End();
  product.Move(next->GetEndPos(), railMoveTime * speedRatio, Ease::Linear);
}

// With two open side rails followed by closed ones, indices 0 and 1 give their rails and 2 gives
// the end rail. A negative index gives null, which makes MoveNextRail end the ride.
BaseRail* FactoryMgr::GetNextRail(int index) const {
  if (index < 0) return nullptr;
  const bool isOpenLine = index < std::ssize(sideRails) && sideRails[index]->IsOpened();
  return isOpenLine ? sideRails[index].Get() : endRail.Get();
}

void FactoryMgr::ReuseRailObject(RailObject& product, std::string_view giftPath) {
  // The product leaves the active list even without a gift, since the tutorial routine waits for
  // that list to empty.
  std::erase(activeRailObjects, &product);
  railObjectPool.emplace_back(&product);
  if (giftPath.empty() || !endRail) return;
  endRail->RestoreRailObject(
      TycoonResources::GetInstance().GetLoadSprite(FloorNames::kCakeFolder, giftPath), 1);
}

}  // namespace cw
