/*
 * Turns what is typed into the panel's fields into changes to the running game. `Bind` ties fields
 * and click names to members, `OnCreate` decides whether the panel stays, and each click handler
 * then parses its own fields. Gold, tickets and items go straight to the current record through
 * `Me::Home()`, while time, speed, events and stages go through `Cheats`. The card cheat works in
 * two steps: a switch and an amount are kept here, and `OnCardTapped` reads them later.
 */
#include "mainscreen/debug/debug_ui_manager.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/data_index.h"
#include "core/time_util.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/text_field.h"
#include "mainscreen/debug/cheats.h"
#include "platform/account/game_center_manager.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/bingo_spin_info.h"

namespace cw {
namespace {

// Text that does not parse gives `fallback`, so each caller decides what an unusable field means:
// 0 adds nothing, while `CardCheatValue` passes itself in and so stays as it was.
int NumberIn(const Handle<TextField>& field, int fallback) {
  return ParseNumber<int>(field->Text()).value_or(fallback);
}

}  // namespace

CW_COMPONENT(DebugUIManager);

void DebugUIManager::Bind(Binder& bind) {
  bind.Ref("currentDebugPanel", currentDebugPanel);
  bind.Ref("cardCheatNoticeObject", cardCheatNoticeObject);
  bind.Ref("cardCheatValue", cardCheatValueInputField);
  bind.Ref("itemIdxCheatValue", itemIdxCheatValueInputField);
  bind.Ref("itemCountCheatValue", itemCountCheatValueInputField);
  bind.Ref("goldCheatValue", goldCheatValueInputField);
  bind.Ref("ticketCheatValue", ticketCheatValueInputField);
  bind.Ref("userId", userIdInputField);
  bind.Ref("timeScale", timeScaleInputField);
  bind.Ref("eventRemove", eventRemoveInputField);
  bind.Ref("stageClear", stageClearInputField);
  bind.Ref("adsPer", adsPerInputField);
  bind.Refs("time", timeInputFields);
  bind.Refs("reel", slotInputFields);
  bind.Value("hides", targetUIStrings);
  bind.Click("TogglePanel", &DebugUIManager::TogglePanel);
  bind.Click("ToggleCardCheat", &DebugUIManager::ToggleCardCheat);
  bind.Click("OnCardCheatValueChanged", &DebugUIManager::OnCardCheatValueChanged);
  bind.Click("OnItemCheatValueChanged", &DebugUIManager::OnItemCheatValueChanged);
  bind.Click("AddGold", &DebugUIManager::AddGold);
  bind.Click("AddTicket", &DebugUIManager::AddTicket);
  bind.Click("SpendTime", &DebugUIManager::SpendTime);
  bind.Click("SetSlotIndex", &DebugUIManager::SetSlotIndex);
  bind.Click("SetUserId", &DebugUIManager::SetUserId);
  bind.Click("setEventRemove", &DebugUIManager::setEventRemove);
  bind.Click("SetTimeScale", &DebugUIManager::SetTimeScale);
  bind.Click("ClearThisStage", &DebugUIManager::ClearThisStage);
  bind.Click("ClearToTargetStage", &DebugUIManager::ClearToTargetStage);
  bind.Click("ActiveUI", &DebugUIManager::ActiveUI);
}

// Only a development build reaches `BecomeInstance`. Elsewhere the object is switched off and
// destroyed without registering.
void DebugUIManager::OnCreate() {
  if (Host::Current().IsDevelopment()) return BecomeInstance();
  Owner().SetActive(false);
  Owner().Destroy();
}

void DebugUIManager::ActiveDebugPanel(bool active) { currentDebugPanel->SetActive(active); }

// Asks the panel itself instead of keeping a flag, so the toggle stays right after the stage
// cheats have closed the panel.
void DebugUIManager::TogglePanel() { ActiveDebugPanel(!currentDebugPanel->IsActiveSelf()); }

// The flag and the notice change together here; setting the flag elsewhere would leave the notice
// telling the wrong state.
void DebugUIManager::ActiveCardCheat(bool active) {
  IsCardCheatActivated = active;
  cardCheatNoticeObject->SetActive(active);
}

// Static, so card code can report a tap without holding a panel; with no panel the tap adds
// nothing here.
void DebugUIManager::OnCardTapped(int cardIdx) {
  const DebugUIManager* panel = Find();
  if (panel != nullptr && panel->IsCardCheatActivated) {
    Me::Home().AddItemCount(cardIdx, panel->CardCheatValue);
  }
}

void DebugUIManager::OnCardCheatValueChanged() {
  CardCheatValue = NumberIn(cardCheatValueInputField, CardCheatValue);
}

// Both fields must parse, or nothing is added. Each call adds again: index 7 with count 3, run
// twice, gives 6 of item 7.
void DebugUIManager::OnItemCheatValueChanged() {
  const auto idx = ParseNumber<int>(itemIdxCheatValueInputField->Text());
  const auto count = ParseNumber<int>(itemCountCheatValueInputField->Text());
  if (idx && count) Me::Home().AddItemCount(*idx, *count);
}

// Parsed as a `BigInt`, so the amount may exceed what an int holds.
void DebugUIManager::AddGold() {
  Me::Home().AddGold(BigInt::Parse(goldCheatValueInputField->Text()).value_or(0));
}

void DebugUIManager::AddTicket() {
  Me::Home().AddItemCount(DataIndex::TicketIdx, NumberIn(ticketCheatValueInputField, 0));
}

// Adds up days, hours, minutes and seconds: fields of 1, 2, 0 and 30 give 86400 + 7200 + 0 + 30 =
// 93630. The sum is a `BigInt` because large day counts would overflow an int product, and it is
// narrowed only at the end.
void DebugUIManager::SpendTime() {
  constexpr std::array kUnits = {kSecondsPerDay, kSecondsPerHour, kSecondsPerMinute, 1};
  BigInt seconds;
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    // `at` throws if the scene binds fewer than four time fields; their order must match `kUnits`.
    seconds += BigInt(NumberIn(timeInputFields.at(i), 0)) * kUnits[i];
  }
  Cheats::SkipTime(seconds.ToInt());
}

// Writes through a reference into the shared spin table, so the values stay for later reads of it.
// A reel whose field does not parse goes back to `kNotFixed`.
void DebugUIManager::SetSlotIndex() {
  auto& fixed = Metadata::BingoSpin().fixedSlotIndices;
  for (std::size_t i = 0; i < fixed.size(); ++i) {
    fixed[i] = NumberIn(slotInputFields.at(i), BingoSpinInfo::kNotFixed);
  }
}

void DebugUIManager::SetUserId() {
  GameCenterManager::Instance().SetManualKey(userIdInputField->Text());
}

void DebugUIManager::setEventRemove() {
  Cheats::RemoveEventRecord(NumberIn(eventRemoveInputField, 0));
}

void DebugUIManager::SetTimeScale() { Cheats::SetGameSpeed(NumberIn(timeScaleInputField, 1)); }

// The panel is closed before the stage changes. An unusable `adsPer` field means 1 percent, not
// all.
void DebugUIManager::ClearThisStage() {
  ActiveDebugPanel(false);
  Cheats::GoToStage(Me::Home().CurrentStageIdx() + 1, NumberIn(adsPerInputField, 1));
}

// Without a usable target this goes to the first stage.
void DebugUIManager::ClearToTargetStage() {
  ActiveDebugPanel(false);
  Cheats::GoToStage(NumberIn(stageClearInputField, DataIndex::FirstStageIdx),
                    NumberIn(adsPerInputField, 1));
}

// Flips every object whose name is listed, under any root. The shared flag decides the new state,
// not each object's own, so listed objects that differed before end up alike. The walk must reach
// inactive objects too, or a second click could not bring back what the first hid.
void DebugUIManager::ActiveUI() {
  std::vector<Object*> targets;
  for (Object* root : World::Current().Roots()) {
    root->Visit(Search::All, [&](Object& object) {
      // Gathered first and switched afterwards, so that no object changes state while the tree is
      // being walked.
      if (std::ranges::count(targetUIStrings, object.Name()) > 0) targets.push_back(&object);
    });
  }
  isUIActivated = !isUIActivated;
  for (Object* target : targets) target->SetActive(isUIActivated);
}

}  // namespace cw
