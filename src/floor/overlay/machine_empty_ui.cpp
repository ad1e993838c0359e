/*
 * Shows the opening price of a closed line and tints it by whether the player's gold covers it.
 * CreateObject stores the price before it connects to the gold, because UpdateButton compares the
 * two on every call.
 */
#include "floor/overlay/machine_empty_ui.h"

#include "core/color_value.h"
#include "core/util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr Color kUnaffordableTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

CW_COMPONENT(MachineEmptyUI);

void MachineEmptyUI::Bind(Binder& bind) {
  bind.Ref("SpriteBG", SpriteBG);
  bind.Ref("LabelPrice", LabelPrice);
}

void MachineEmptyUI::CreateObject(const BigInt& openPrice) {
  price = openPrice;
  LabelPrice->SetText(Util::ConvertNumberToShort(price));
  UserData& record = Me::Home();
  record.OnChangeGold.Connect(this, &MachineEmptyUI::UpdateButton);
  // Draws the first tint at once, without waiting for the gold to change.
  UpdateButton(record.GetGold());
}

void MachineEmptyUI::UpdateButton(const BigInt& gold) {
  // Gold equal to the price is enough.
  const bool affordable = gold >= price;
  SpriteBG->SetTint(affordable ? kWhite : kUnaffordableTint);
  LabelPrice->SetTint(affordable ? kWhite : ColorValue::ImpossibleBtnLabelColor);
}

void MachineEmptyUI::DestroyObject() { Owner().Destroy(); }

}  // namespace cw
