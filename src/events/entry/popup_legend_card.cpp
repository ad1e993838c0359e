/*
 * Fills the promotion of an event's pass from the last row of its step list. ShowLegendPopup reads
 * that row and shows its premium reward either as a card, through DrawCard, or as a plain icon.
 * The stored event index is what the button later uses to open the premium pass.
 */
#include "events/entry/popup_legend_card.h"

#include "core/const_string.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/factory/machine_info.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

/// The bonus that the promotion quotes, whatever the card's own kind.
constexpr int kQuotedLevel = 1;

}  // namespace

CW_COMPONENT(PopupLegendCard);

void PopupLegendCard::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("lbRewardPoint", lbRewardPoint);
  bind.Ref("spReward_Normal", spReward_Normal);
  bind.Ref("spReward_Reward2", spReward_Reward2);
  bind.Ref("objRewardCard", objRewardCard);
  bind.Ref("spCardIcon", spCardIcon);
  bind.Ref("spCard_Machine", spCard_Machine);
  bind.Ref("lbCardValue", lbCardValue);
  bind.Ref("lbCardName", lbCardName);
  bind.Ref("btnPremiumPass", btnPremiumPass);
}

void PopupLegendCard::ShowLegendPopup(int idx) {
  Show();
  eventIdx = idx;
  const auto& steps = Metadata::EventPointPass().GetInfoList(idx);
  // The popup is already shown by now, so it is closed again through the usual way out.
  if (steps.empty()) {
    OnClickClose();
    return;
  }
  const EventPointPassRow& last = steps.back();
  lbRewardPoint->SetText(last.NeedPoint.ToString());
  spReward_Normal->SetPicture(ConstString::GetPointPassIconString(last.rType));

  // The reward counts as a card when its index is found in the card table. The card panel and the
  // plain icon are then switched as opposites.
  const bool isCard = Metadata::Card().GetInfo(last.rPreIdx) != nullptr;
  objRewardCard->SetActive(isCard);
  spReward_Reward2->Owner().SetActive(!isCard);
  if (isCard) {
    DrawCard(last.rPreIdx);
  } else {
    spReward_Reward2->SetPicture(ConstString::GetPointPassIconString(last.rPreType));
  }
  // The popup can be shown more than once. Without clearing, handlers would pile up and one tap
  // would run the action several times.
  btnPremiumPass->onClick.Clear();
  btnPremiumPass->onClick.Connect(this, &PopupLegendCard::onClick_PremiumPass);
}

void PopupLegendCard::DrawCard(int cardIdx) {
  // Relies on the caller having found this index in the card table, as the row is used without a
  // test.
  const CardRow& card = *Metadata::Card().GetInfo(cardIdx);
  // The item and machine rows are optional: when one is missing, its sprite keeps the picture it
  // had.
  if (const ItemRow* item = Metadata::Item().GetInfo(cardIdx)) {
    spCardIcon->SetPicture(item->Img());
  }
  if (const MachineRow* machine = Metadata::Machine().GetInfo(card.EquipMachineIdx)) {
    spCard_Machine->SetPicture(machine->MachineImg);
  }
  lbCardName->SetText(card.Name());
  if (const CardUpgradeRow* bonus =
          Metadata::CardUpgrade().GetInfo(CARDTYPE::SPECIAL, kQuotedLevel)) {
    // A bonus value of 3 reads "x3".
    lbCardValue->SetText(Format("x{0}", bonus->BonusValue));
  }
}

void PopupLegendCard::onClick_PremiumPass() {
  // Tests the second tier alone, so a player who owns just the first still gets the offer.
  if (!Me::GetHomeType(eventIdx).eventData.isPremium_B) {
    TycoonFacade::mainUI()->OpenPremiumPassPopup(eventIdx);
  }
}

}  // namespace cw
