#pragma once

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"

namespace cw {

class Button;
class Label;

/// The bubble that offers a line's next slot. One serves the whole floor.
class FactorySlotPurchaseTooltip : public Component {
 public:
  /// `onPurchase` opens the slot and takes the gold.
  void Show(Object& slot, int openSlots, const BigInt& price, Action onPurchase);
  void Hide();
  /// The slot on offer; null while hidden.
  Object* parent() const { return offeredSlot.Get(); }

  void UpdateUIPos(Vec2 position);
  void UpdateGold(const BigInt& gold);
  void OnClickButton();

  void Bind(Binder& bind) override;

 private:
  Handle<Label> LabelPrice;
  Handle<Button> BtnPurchase;
  Handle<Object> offeredSlot;
  int slotCount = 0;
  BigInt needGold;
  Action onCompletePurchaseSlot;
};

}  // namespace cw
