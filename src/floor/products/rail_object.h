#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/ease.h"
#include "engine/base/handle.h"
#include "engine/data/big_int.h"
#include "floor/scene_object.h"
#include "state/tycoon_helper.h"

namespace cw {

class FactorySlot;
class RailObjectItem;
struct ProductRow;

enum class RAILOBJECTSTATE { NONE = -1, MOVE, PROCESSING };

/// A cake on its way from the press to the shop. There is no queue: one that finds its line's
/// slots busy rolls on, is of no use to the later lines, and sells cheap.
class RailObject : public SceneObject {
 public:
  using LegEnded = std::function<void(RailObject&, float speedRatio)>;
  using Sold = std::function<void(RailObject&, std::string_view giftPicture)>;

  void Init(float legTime, LegEnded onCompleteMove, Sold onPooling);
  /// Starts a new run, as a bare sponge.
  void CreateObject(int stageIdx, const BigInt& basePrice);

  /// The place, in the manager's list, of the rail whose end the cake heads for.
  int curRailIndex() const { return railIndex; }
  Vec2 targetPosition() const { return legEnd; }
  /// How many lines have worked it.
  int Step() const { return upgradeCount; }
  const BigInt& SellPrice() const { return sellPrice; }
  bool IsMoving() const { return state == RAILOBJECTSTATE::MOVE; }
  bool IsEndSell() const { return state == RAILOBJECTSTATE::NONE; }
  RailObjectItem* currentItem() const { return cakeObj.Get(); }

  void Move(Vec2 target, float time, Ease ease);
  /// The manager's step. Time left over at the end of a leg is dropped.
  void Advance(float dt);
  Vec2 GetMovePos(float timer, float totalTime, Ease ease) const;
  void ChangeTotalMoveTime(float time) { moveTime = time; }

  /// The leg's clock stands still between these two.
  void Processing() { state = RAILOBJECTSTATE::PROCESSING; }
  void EndProcessing() { state = RAILOBJECTSTATE::MOVE; }
  void AddGrade();
  void AddPrice(const BigInt& amount) { sellPrice += amount; }
  /// The topping of the next step; the last one listed serves all further steps.
  std::string GetToppingString() const;

  void SetImage() { ShowStep(upgradeCount); }
  void SetPrevImage();
  void ResetRenderers();
  void ChangeRenderes(std::string_view layer, int order);

  /// Sells the cake.
  void End();

  void Bind(Binder& bind) override;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OfferTo(FactorySlot& slot);
  void ShowStep(int step);
  std::string GiftPicture() const;
  bool IsFinished() const;

  Handle<RailObjectItem> cakeObj;
  LegEnded onEventCompleteMove;
  Sold onEventPooling;

  const ProductRow* productInfo = nullptr;
  RAILOBJECTSTATE state = RAILOBJECTSTATE::NONE;
  int upgradeCount = 0;
  BigInt sellPrice;

  int railIndex = 0;
  Vec2 legStart;
  Vec2 legEnd;
  float moveTimer = 0;
  float moveTime = TycoonHelper::DefaultRailMoveTime;
  Ease easeType = Ease::Linear;
};

}  // namespace cw
