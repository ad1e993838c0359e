/*
 * Draws a card's level, copy count and progress bar. `setData` chooses between the top-level look
 * and the normal one, and the latter ends in `ShowCount`, which can also be called alone to change
 * the number while the bar stays put.
 */
#include "progression/cards/card_gauge_ui.h"

#include "core/const_string.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "state/card_data.h"

namespace cw {

CW_COMPONENT(CardGaugeUI);

// The cast comes before the division, so 3 of 4 gives 0.75, not 0. Surplus copies, such as 6 of 4,
// are clamped to 1.
float CardGaugeUI::Share(int copies, int needed) {
  return needed > 0 ? Clamp01(static_cast<float>(copies) / static_cast<float>(needed)) : 1;
}

void CardGaugeUI::Bind(Binder& bind) {
  bind.Ref("lbLevel", lbLevel);
  bind.Ref("lbValue", lbValue);
  bind.Ref("objArrow", objArrow);
  bind.Ref("gauge", gauge);
}

// Keeps the layout's own tint for counts that fall short. It has to be read before `ShowCount`
// first paints the label white.
void CardGaugeUI::OnCreate() { shortColor = lbValue->Tint(); }

void CardGaugeUI::setData(const CardData* data) {
  lbLevel->SetText(FormatValue(data != nullptr ? data->Level : 0));
  if (data != nullptr && data->IsMaxLevel()) return ShowTopLevel();
  const int copies = data != nullptr ? data->Exp() : 0;
  // A missing card counts as 0 of 1, which gives an empty bar.
  const int needed = data != nullptr ? data->NeedCardCount() : 1;
  const bool isReady = copies != 0 && copies >= needed;
  objArrow->SetActive(isReady);
  gauge->Foreground().SetPicture(isReady ? ConstString::StrPossibleUpgradeGaugeImage
                                         : ConstString::StrDefaultGaugeImage);
  gauge->SetValue(Share(copies, needed));
  ShowCount(copies, needed);
}

void CardGaugeUI::ShowTopLevel() {
  objArrow->SetActive(false);
  // Finished, whatever copies are left over: the full bar of a card that has what it needs.
  gauge->Foreground().SetPicture(ConstString::StrPossibleUpgradeGaugeImage);
  gauge->SetValue(1);
  lbValue->SetText(Localize(ConstString::StrMaxLevel));
  lbValue->SetTint(kWhite);
}

void CardGaugeUI::ShowCount(int copies, int needed) {
  lbValue->SetText(needed > 0 ? Format("{0}/{1}", copies, needed)
                              : Localize(ConstString::StrMaxLevel));
  lbValue->SetTint(copies >= needed ? kWhite : shortColor);
}

}  // namespace cw
