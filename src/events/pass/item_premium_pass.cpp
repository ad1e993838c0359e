/*
 * Shows one benefit of a pass and supplies its description. Bind reads the name of a tuning value,
 * Amount looks that value up, and both the cell's label and the description use the result.
 */
#include "events/pass/item_premium_pass.h"

#include "engine/data/localization.h"
#include "engine/data/truncate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/define_info.h"
#include "tables/metadata.h"

namespace cw {

CW_COMPONENT(ItemPremiumPass);

void ItemPremiumPass::Bind(Binder& bind) {
  bind.Value("amount", amountName);
  bind.Value("amount-prefix", amountPrefix);
  bind.OptionalRef("lbAmount", lbAmount);
}

void ItemPremiumPass::Init() {
  spBG = Owner().Get<Sprite>();
  if (Object* icon = Owner().FindChild("icon_item1")) spIcon = icon->Get<Sprite>();
  spSelectedBG = Owner().FindChild("Item_Light");
  if (lbAmount) {
    // A cell without a tuning value hides its label; with one worth 30 and the default prefix it
    // reads "+30".
    lbAmount->Owner().SetActive(!amountName.empty());
    if (!amountName.empty()) lbAmount->SetText(amountPrefix + std::to_string(Amount()));
  }
}

void ItemPremiumPass::SetItem(std::string_view desc_Key) {
  Init();
  // The key is kept rather than the text, so Description translates anew at each call.
  descKey = desc_Key;
}

void ItemPremiumPass::SetItemSelected(bool isOn) {
  if (spSelectedBG) spSelectedBG->SetActive(isOn);
}

int ItemPremiumPass::Amount() const {
  // No name gives 0 without touching the table.
  return amountName.empty() ? 0 : Truncate<int>(Metadata::Define().GetValue(amountName));
}

std::string ItemPremiumPass::Description() const {
  return descKey.empty() ? std::string() : LocalizeFormat(descKey, Amount());
}

}  // namespace cw
