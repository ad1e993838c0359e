/*
 * Keeps the lock, the red dot and the tutorial arrow of the bingo button up to date. Init refills
 * the tickets before it draws, because the red dot depends on how many are left. After that,
 * OnUpdate looks for a due refill and redraws the dot on each tick, while the lock waits for the
 * next UpdateBingoSpinButton.
 */
#include "mainscreen/side/spin_bingo_button.h"

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {
namespace {

bool IsBingoOpen() { return Me::GetBaseHome().bingoSpinData.IsBingoSpinDisplayable(); }

bool IsTicketOnOffer() {
  const UserData& record = Me::GetBaseHome();
  // The price in ad coins is waived while ad skipping is active in the current record; the coins
  // and the tickets left are those of the main record.
  const bool canPay =
      Me::Home().IsAdsSkipActive() || record.GetAdCoin() >= Tuning().slot_ticket_buy_ad_count;
  return IsBingoOpen() && canPay && record.remainAdTicketBuyCount > 0;
}

void RefillTicketsIfDue() {
  UserData& record = Me::GetBaseHome();
  if (record.IsResetAdTicketAvailable()) record.ResetRemainAdTicketBuyCount();
}

}  // namespace

CW_COMPONENT(SpinBingoButton);

void SpinBingoButton::Bind(Binder& bind) {
  bind.Ref("lockBingoSpinSprite", lockBingoSpinSprite);
  bind.Ref("showOpenStageLabel", showOpenStageLabel);
  bind.Ref("redDotIndicator", redDotIndicator);
  bind.Ref("objTutoArrow", objTutoArrow);
  bind.Click("OnClick", &SpinBingoButton::OnClick);
}

void SpinBingoButton::Init() {
  RefillTicketsIfDue();
  UpdateBingoSpinButton();
}

void SpinBingoButton::OnUpdate() {
  if (!ticker.Tick()) return;
  if (Me::GetBaseHome().remainAdTicketBuyCount < Tuning().slot_ticket_limit) RefillTicketsIfDue();
  redDotIndicator->SetActive(IsTicketOnOffer());
}

void SpinBingoButton::UpdateBingoSpinButton() {
  lockBingoSpinSprite->SetActive(!IsBingoOpen());
  showOpenStageLabel->SetText(
      LocalizeFormat("icon_event_stage", Tuning().slot_start_stage - DataIndex::StageBaseIdx));
  redDotIndicator->SetActive(IsTicketOnOffer());
  // In an event the arrow is left as it was.
  if (!IsEventGame()) objTutoArrow->SetActive(!Me::GetBaseHome().bingoSpinData.bingoTuto);
}

void SpinBingoButton::OnClick() {
  if (!IsBingoOpen()) return;
  TycoonFacade::mainUI()->OpenBingoSpinPopup();
  // From now on UpdateBingoSpinButton keeps the arrow hidden.
  Me::GetBaseHome().bingoSpinData.bingoTuto = true;
  objTutoArrow->SetActive(false);
}

}  // namespace cw
