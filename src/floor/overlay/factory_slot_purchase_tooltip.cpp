/*
 * Holds one offer at a time and shows whether the player's gold covers it. Show stores the slot,
 * price and action and listens for gold changes, UpdateGold redraws the button, and a click runs
 * the action and closes the bubble. The slot handle marks the offer as live: once Hide clears it,
 * gold changes and clicks have no effect.
 */
#include "floor/overlay/factory_slot_purchase_tooltip.h"

#include <string_view>
#include <utility>

#include "core/color_value.h"
#include "core/util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "state/me.h"
#include "state/stage/factory_data.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr std::string_view kAffordablePicture = "Btn_Upgrade_2";
constexpr std::string_view kUnaffordablePicture = "Btn_Upgrade_1";

}  // namespace

CW_COMPONENT(FactorySlotPurchaseTooltip);

void FactorySlotPurchaseTooltip::Bind(Binder& bind) {
  bind.Ref("LabelPrice", LabelPrice);
  bind.Ref("BtnPurchase", BtnPurchase);
  bind.Click("OnClickButton", &FactorySlotPurchaseTooltip::OnClickButton);
}

void FactorySlotPurchaseTooltip::Show(Object& slot, int openSlots, const BigInt& price,
                                      Action onPurchase) {
  offeredSlot = &slot;
  slotCount = openSlots;
  needGold = price;
  onCompletePurchaseSlot = std::move(onPurchase);
  LabelPrice->SetText(Util::ConvertNumberToShort(needGold));
  UserData& record = Me::Home();
  record.OnChangeGold.Connect(this, &FactorySlotPurchaseTooltip::UpdateGold);
  // Draws the button for the gold held now, without waiting for the next change. Gold equal to the
  // price is enough.
  UpdateGold(record.GetGold());
  Owner().SetActive(true);
}

void FactorySlotPurchaseTooltip::Hide() {
  offeredSlot = nullptr;
  onCompletePurchaseSlot = nullptr;
  Owner().SetActive(false);
}

void FactorySlotPurchaseTooltip::UpdateUIPos(Vec2 position) { Owner().SetWorldPosition(position); }

void FactorySlotPurchaseTooltip::UpdateGold(const BigInt& gold) {
  if (!offeredSlot) return;
  const bool affordable = gold >= needGold;
  LabelPrice->SetTint(affordable ? kBlack : ColorValue::ImpossibleBtnLabelColor);
  BtnPurchase->SetEnabled(affordable);
  BtnPurchase->SetNormalSprite(affordable ? kAffordablePicture : kUnaffordablePicture);
}

void FactorySlotPurchaseTooltip::OnClickButton() {
  if (!offeredSlot || slotCount >= FactoryData::SlotFullCount) return;
  if (Me::Home().GetGold() < needGold) return;
  // The action is taken out before it runs, so a further click during the purchase finds none and
  // cannot buy twice.
  if (const Action purchase = std::exchange(onCompletePurchaseSlot, nullptr)) purchase();
  Hide();
}

}  // namespace cw
