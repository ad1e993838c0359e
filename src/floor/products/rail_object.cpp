/*
 * Carries a cake along the rails leg by leg, lets the slots work on it and sells it at the end.
 * CreateObject readies it for a trip, Move sets up a leg, Advance runs it, and the callback given
 * to Init hears when it is over. Triggers met on the way offer the cake to a slot, change its
 * drawing layer or end the trip. End pays out, hands the cake back and deactivates it until the
 * next CreateObject.
 */
#include "floor/products/rail_object.h"

#include <algorithm>
#include <utility>

#include "core/const_string.h"
#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "floor/floor_names.h"
#include "floor/machines/factory.h"
#include "floor/machines/factory_slot.h"
#include "floor/products/rail_object_item.h"
#include "floor/products/sale.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/user_data.h"
#include "tables/factory/product_info.h"
#include "tables/metadata.h"
#include "ui/ptween.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {
namespace {

/// The quest bar comes up with the first sale of a worked cake.
void CheckTutorialAfterSale() {
  const UserData& record = Me::Home();
  if (record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT) &&
      !record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_QUEST_COMPLETE)) {
    Ports::Floor().CheckTutorial();
  }
}

}  // namespace

CW_COMPONENT(RailObject);

void RailObject::Bind(Binder& bind) { bind.Ref("cakeObj", cakeObj); }

void RailObject::Init(float legTime, LegEnded onCompleteMove, Sold onPooling) {
  moveTime = legTime;
  onEventCompleteMove = std::move(onCompleteMove);
  onEventPooling = std::move(onPooling);
}

void RailObject::CreateObject(int stageIdx, const BigInt& basePrice) {
  // Clears what an earlier trip left behind. The count has to be 0 before ResetRenderers, which
  // uses it as the drawing order.
  upgradeCount = 0;
  railIndex = 0;
  state = RAILOBJECTSTATE::NONE;
  sellPrice = basePrice;
  productInfo = Metadata::Product().GetInfoByStg(CurrentGameType(), stageIdx);
  SetImage();
  ResetRenderers();
  Owner().SetActive(true);
}

void RailObject::Move(Vec2 target, float time, Ease ease) {
  state = RAILOBJECTSTATE::MOVE;
  // The leg starts from where the cake stands now, so it does not jump when a new leg begins
  // before the last is finished.
  legStart = pos();
  legEnd = target;
  moveTimer = 0;
  moveTime = time;
  easeType = ease;
}

void RailObject::Advance(float dt) {
  if (!IsMoving()) return;
  moveTimer += dt;
  // The share of the leg is clamped, so a timer of 2.1 on a leg of 2 still draws the cake at the
  // end and not past it.
  const Vec2 position = GetMovePos(moveTimer, moveTime, easeType);
  Owner().SetWorldPosition(position);
  cakeObj->SortByHeight(position.y);
  if (moveTimer < moveTime) return;
  // Counted before the callback, which therefore sees the new index. The state is still MOVE here,
  // so the receiver has to start another leg or take the cake off the rail, or the next Advance
  // reports the end again.
  ++railIndex;
  if (onEventCompleteMove) onEventCompleteMove(*this, 1);
}

Vec2 RailObject::GetMovePos(float timer, float totalTime, Ease ease) const {
  return PTween::Lerp(legStart, legEnd, Clamp01(timer / totalTime), ease);
}

void RailObject::OnTriggerEnter(Collider& other) {
  // A cake in a slot's care is deaf to whatever it brushes on its way in and out.
  if (!IsMoving()) return;
  const Object& trigger = other.Owner();
  if (trigger.Tag() == "FactorySlot") {
    if (auto* slot = trigger.GetInParents<FactorySlot>()) OfferTo(*slot);
  } else if (trigger.Tag() == "ChangeLayer") {
    if (const auto* line = trigger.GetInParents<Factory>()) {
      ChangeRenderes(line->InputLayer(), line->InputOrder());
    }
  } else if (trigger.Tag() == "EndFactory") {
    // The sale comes first, so the tutorial check sees the gold it brought.
    End();
    CheckTutorialAfterSale();
  }
}

void RailObject::OfferTo(FactorySlot& slot) {
  // The number of steps done picks the machine that comes next. A cake passes by a slot with
  // another index, and also one that cannot take it at the moment.
  if (productInfo == nullptr || productInfo->getProductMachine(upgradeCount) != slot.Idx()) return;
  if (!slot.IsPossibleProcessing()) return;
  // The cake leaves the moving state before the slot takes it, so triggers it touches from then on
  // are ignored.
  Processing();
  slot.Processing(*this);
}

void RailObject::AddGrade() {
  if (productInfo == nullptr) return;
  ++upgradeCount;
  SetImage();
}

std::string RailObject::GetToppingString() const {
  if (productInfo == nullptr || productInfo->Toppings.empty()) return {};
  const auto& toppings = productInfo->Toppings;
  // Past the last topping the last name is kept: with 3 names, step 5 reads index 2. The empty
  // list is ruled out above, since its size minus one would wrap around.
  return toppings[std::min<std::size_t>(upgradeCount, toppings.size() - 1)];
}

void RailObject::SetPrevImage() {
  // A cake with no step done has no earlier picture and keeps the one it shows.
  if (upgradeCount > 0) ShowStep(upgradeCount - 1);
}

void RailObject::ShowStep(int step) {
  if (productInfo == nullptr) return;
  const std::string name = productInfo->getProductImg(step);
  // A step without a picture is logged, and the cake keeps its current one.
  if (name.empty()) return LogWarning("product {} has no cake for step {}", productInfo->key, step);
  cakeObj->Show(TycoonResources::GetInstance().GetLoadSprite(FloorNames::kCakeFolder, name));
}

void RailObject::ResetRenderers() {
  cakeObj->ChangeRenderes(ConstString::SortingLayerRailObject, upgradeCount);
}

void RailObject::ChangeRenderes(std::string_view layer, int order) {
  // An empty layer name returns the cake to the rail's own layer, and `order` is then ignored.
  layer.empty() ? ResetRenderers() : cakeObj->ChangeRenderes(layer, order);
}

std::string RailObject::GiftPicture() const {
  return productInfo != nullptr ? productInfo->getGiftImg() : std::string();
}

bool RailObject::IsFinished() const {
  // Steps count from 0, so a product with a TotalLevel of 4 is finished at an upgradeCount of 3.
  return productInfo != nullptr && upgradeCount == productInfo->TotalLevel - 1;
}

void RailObject::End() {
  // An inactive cake has already ended its trip, so a second call neither pays nor returns it
  // again.
  if (!Owner().IsActiveSelf()) return;
  state = RAILOBJECTSTATE::NONE;
  if (onEventPooling) onEventPooling(*this, GiftPicture());
  Owner().SetActive(false);

  UserData& record = Me::Home();
  // The price is taken out and left at 0, so the same price cannot be paid twice.
  const BigInt amount = SaleAmount(std::exchange(sellPrice, 0), record);
  record.AddGold(amount);
  // An unfinished cake still brings its gold but does not count towards the quest.
  if (record.CurrentStageData && IsFinished()) {
    record.CurrentStageData->AddQuestCount(QUESTTYPE::SELLCAKE, 1);
  }
  ShowSale(amount, pos());
}

}  // namespace cw
