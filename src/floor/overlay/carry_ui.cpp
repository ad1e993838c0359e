/*
 * Runs the timer of one trip: StartCarry resets it, OnUpdate fills the bar until kCarrySeconds
 * have passed, then restores the idle look and calls the end action. UpdateLbAction stands apart
 * from that state and turns a progress into an amount on a given label.
 */
#include "floor/overlay/carry_ui.h"

#include <utility>

#include "core/util.h"
#include "engine/data/truncate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"

namespace cw {

CW_COMPONENT(CarryUI);

void CarryUI::Bind(Binder& bind) {
  bind.Ref("UpgradeBtn", UpgradeBtn);
  bind.Ref("lbSaveGold", lbSaveGold);
  bind.Ref("lbCarryGold", lbCarryGold);
  bind.Ref("PBCarryBar", PBCarryBar);
  bind.Click("OnClickPress", &CarryUI::OnClickPress);
  bind.Click("OnClickRelease", &CarryUI::OnClickRelease);
}

void CarryUI::OnCreate() {
  ChangedSaveGold(0);
  ShowIdle();
}

void CarryUI::ShowIdle() {
  lbCarryGold->SetText("0");
  SetActive(PBCarryBar, false);
}

void CarryUI::OnUpdate() {
  if (!isCarrying) return;
  if (lbCarryDeltaTime < kCarrySeconds) {
    lbCarryDeltaTime += Time::Delta();
    SetActive(PBCarryBar, true);
    PBCarryBar->SetValue(lbCarryDeltaTime / kCarrySeconds);
    return;
  }
  isCarrying = false;
  ShowIdle();
  // The action is taken out before it is called, and isCarrying is cleared earlier still, so the
  // action may itself call StartCarry without the new trip being wiped.
  if (const Action onEnd = std::exchange(OnCarryEnd, nullptr)) onEnd();
}

void CarryUI::UpdateUIPos(Vec2 btnPos, Vec2 packageLabelPos, Vec2 truckLabelPos) {
  UpgradeBtn->SetWorldPosition(btnPos);
  lbSaveGold->Owner().SetWorldPosition(packageLabelPos);
  lbCarryGold->Owner().SetWorldPosition(truckLabelPos);
}

void CarryUI::StartCarry(const BigInt& maxCapacity, Action onEnd) {
  isCarrying = true;
  lbCarryDeltaTime = 0;
  capacity = maxCapacity;
  OnCarryEnd = std::move(onEnd);
  lbCarryGold->SetText("0");
}

void CarryUI::OnClickPress() { isPress = true; }

void CarryUI::OnClickRelease() { isPress = false; }

void CarryUI::ChangedSaveGold(const BigInt& gold) {
  lbSaveGold->SetText(Util::ConvertNumberToShort(gold));
}

void CarryUI::UpdateLbAction(float progressTime, float maxTime, const BigInt& old,
                             const BigInt& cur, Label& label, bool reverse) {
  // Whole percents keep the sum in BigInt. At 1 of 4 seconds from 100 to 300, percent is 25 and
  // the label shows 150; with `reverse` it is 75 percent, so 250.
  const int percent = Truncate(Clamp01(progressTime / maxTime) * 100);
  const BigInt part = (cur - old) * (reverse ? 100 - percent : percent) / 100;
  label.SetText(Util::ConvertNumberToShort(old + part));
}

}  // namespace cw
