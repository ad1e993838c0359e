/*
 * Runs the event's point station, from production cycles to emptying the box. A cycle starts with
 * a tap or, with a manager hired, follows the last one by itself; OnUpdate times it and
 * setEventPoint puts the yield in the box. A tap on the box moves its points to the player and
 * sends icons flying to the quest display. SetInfo has to find a level row before anything is
 * produced, since the timing comes from that row. Whether a manager is hired and what the box
 * holds are read from the current record each time.
 */
#include "events/station/factory_event_point.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/const_string.h"
#include "core/game_type.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/data/format.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "events/station/station_rules.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/seat_cards.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/events/event_point_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/metadata.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr float kHireSeconds = 2;
constexpr float kSpreadRange = 1;
/// One more icon flies for each of these amounts that is exceeded.
constexpr std::array kIconSteps{3, 10, 20, 30, 40, 50};

EventData& Event() { return Me::Home().eventData; }

std::string GetSpine_MainAni(bool run) {
  return Format("Event_{0}_{1}", CurrentGameType(), run ? "Run" : "Idle");
}

std::string GetSpine_BoxAni(bool holdsPoints) {
  return Format("Event_Box_{0}_{1}", CurrentGameType(), holdsPoints ? "Idle" : "Start");
}

void PlayAtPace(Rig& rig, std::string_view clip, float timeScale, bool loop = false) {
  rig.SetTimeScale(timeScale);
  rig.Play(clip, loop);
}

void ShowReady(Rig& effect, bool shown) {
  effect.Owner().SetActive(shown);
  if (shown) effect.Play(ConstString::StrPlzClickStartAniKey);
}

// An amount has to exceed a step to count: 3 gives one icon, 4 gives two, 25 gives four, and
// anything above 50 gives the full seven.
int FlyingIconCount(const BigInt& amount) {
  const auto isExceeded = [&](int step) { return amount > step; };
  return 1 + static_cast<int>(std::ranges::count_if(kIconSteps, isExceeded));
}

}  // namespace

CW_COMPONENT(FactoryEventPoint);

void FactoryEventPoint::Bind(Binder& bind) {
  bind.Ref("spine_Main", spine_Main);
  bind.Ref("spine_PointBox", spine_PointBox);
  bind.Ref("spine_Manager", spine_Manager);
  bind.Ref("spine_Rare", spine_Rare);
  bind.Ref("spine_Eff", spine_Eff);
  bind.Ref("spine_Eff_Box", spine_Eff_Box);
  bind.Ref("objNoneManager", objNoneManager);
  bind.Ref("objNonePlus", objNonePlus);
  bind.Ref("twBox", twBox);
}

void FactoryEventPoint::SetInfo(int level) {
  // The row comes first because startPointAnimation reads its time; a level without one leaves the
  // rest undrawn.
  TakeLevel(level);
  if (info == nullptr) return;
  checkRare();
  checkManager();
  SetAutoWobbet(Event().manager);
  Event().manager ? startPointAnimation() : stopPointAnimation();
  RedrawBoxState();
}

void FactoryEventPoint::RewardLevel() { TakeLevel(Event().pointLevel); }

// The running timer is left alone, so a purchase in the middle of a cycle keeps the progress made
// and measures it against the new row's speed.
void FactoryEventPoint::TakeLevel(int level) {
  info = Metadata::EventPoint().GetInfo(level);
  Owner().SetActive(info != nullptr);
}

void FactoryEventPoint::OnUpdate() {
  // During a switch the current record is already that of the next game.
  if (info == nullptr || isShowAni || TycoonFacade::IsChangeScene()) return;
  // Without a manager the timer stands still until a tap, so a tapped cycle does not gain from the
  // idle time before it.
  if (!Event().manager && !isCraete) return;
  timer += Time::Delta();
  if (timer < info->Speed()) return;
  // Time beyond the cycle is dropped, not carried over. With a speed of 1.5 and a timer at 1.6 the
  // next cycle starts from 0, and a long frame yields once at most.
  timer = 0;
  setEventPoint();
}

void FactoryEventPoint::setEventPoint() {
  if (CurrentStationRow(Me::Home()) == nullptr) return;
  // The yield goes in before the animations are chosen, because the ready effect and the box's
  // clip both depend on what the box now holds.
  Event().AddPointBoxPoint(StationRules::Yield(Me::Home()));
  // The running clip does not loop, so with a manager it is started afresh for each cycle.
  Event().manager ? startPointAnimation() : stopPointAnimation();
  RedrawBoxState();
  twBox->Restart();
  isCraete = false;
}

void FactoryEventPoint::OnClick_Main() {
  // Taps do nothing while a cycle runs or a manager does the work, so they cannot restart the clip
  // midway.
  if (isCraete || Event().manager) return;
  isCraete = true;
  startPointAnimation();
}

void FactoryEventPoint::OnClick_PointBox() {
  // This empties the box and returns what it held. An empty box ends here, without icons or sound.
  const BigInt amount = Event().SetBoxToPoint();
  if (amount.IsZero()) return;
  MainUI& hub = *TycoonFacade::mainUI();
  hub.SpreadCurrencyObjects(UIRoot::FromFloor(spine_PointBox->Owner().WorldPosition()),
                            hub.questUI->EventPointPosition(),
                            ConstString::GetEventPointIcon(CurrentGameType()),
                            FlyingIconCount(amount), kSpreadRange, /*isUpperUI=*/false);
  SoundManager::Play("sale_01");
  RedrawBoxState();
  ShowReady(*spine_Eff_Box, false);
}

void FactoryEventPoint::OnClick_Manager() {
  if (const EventPointMakerRow* station = CurrentStationRow(Me::Home())) {
    TycoonFacade::mainUI()->OpenFactoryManager(station->Manager_Main);
  }
}

void FactoryEventPoint::checkManager() {
  if (Event().manager) {
    objNoneManager->SetActive(false);
  } else {
    // The plus mark matters only while the seat is empty, so it is left as it was once a manager
    // is hired.
    objNonePlus->SetActive(StationRules::CanHire(Me::Home()));
  }
}

void FactoryEventPoint::checkRare() {
  const EventPointMakerRow* station = CurrentStationRow(Me::Home());
  const CardRow* card = GetCardInfo(/*main=*/false);
  // A card is found only when the stage has a station row, so the check on the card must come
  // first: it also guards the use of the station pointer after it.
  if (card == nullptr || !Me::Home().GetCard(station->Manager_Sub)) return;
  spine_Rare->Owner().SetActive(true);
  spine_Rare->Play(card->GetAni_Idle(), /*loop=*/true);
}

void FactoryEventPoint::SetSpineSortLayer(std::string_view layer) {
  for (const Handle<Rig>& rig : {spine_Main, spine_PointBox, spine_Manager, spine_Rare}) {
    rig->SetSortingLayer(layer);
  }
}

void FactoryEventPoint::StartAutoManagerEquipAni(Action endCall) {
  // The flag is set before the routine starts and holds OnUpdate back until the presentation is
  // over. The timer keeps its value meanwhile.
  isShowAni = true;
  StartRoutine(IStartAutoManagerAni(std::move(endCall)));
}

Routine FactoryEventPoint::IStartAutoManagerAni(Action endCall) {
  // The figure is switched on before its clip is played. Without a card the wait and the callback
  // still take place.
  SetAutoWobbet(true);
  if (const CardRow* card = GetCardInfo(/*main=*/true)) {
    PlayAtPace(*spine_Manager, card->GetAni_Show(), 1);
  }
  co_await Seconds(kHireSeconds);
  // Production is released before the callback runs.
  isShowAni = false;
  startPointAnimation();
  if (endCall) endCall();
}

int FactoryEventPoint::GetPointBonusValue() const { return StationRules::CardBonus(Me::Home()); }

const CardRow* FactoryEventPoint::GetCardInfo(bool main) {
  const EventPointMakerRow* station = CurrentStationRow(Me::Home());
  if (station == nullptr) return nullptr;
  return Metadata::Card().GetInfo(main ? station->Manager_Main : station->Manager_Sub);
}

// Needs a level row, as the pace comes from its time: a time of 4 gives a pace of 0.25, which
// stretches the clip over four seconds. The manager's figure runs at the same pace, but only when
// one is hired.
void FactoryEventPoint::startPointAnimation() {
  // The clips last a second.
  const float pace = 1 / info->Time;
  PlayAtPace(*spine_Main, GetSpine_MainAni(/*run=*/true), pace);
  ShowReady(*spine_Eff, false);
  const CardRow* card = GetCardInfo(/*main=*/true);
  if (card != nullptr && Event().manager) PlayAtPace(*spine_Manager, card->GetAni_Run(), pace);
}

void FactoryEventPoint::stopPointAnimation() {
  // The idle clip returns to a pace of 1 and loops, since no cycle sets its length.
  PlayAtPace(*spine_Main, GetSpine_MainAni(/*run=*/false), 1, /*loop=*/true);
  ShowReady(*spine_Eff, true);
  ShowReady(*spine_Eff_Box, Event().pointBox > 0);
}

void FactoryEventPoint::RedrawBoxState() {
  spine_PointBox->Play(GetSpine_BoxAni(Event().pointBox > 0));
}

// The figure and the empty seat's object are switched in opposite directions, so that one replaces
// the other.
void FactoryEventPoint::SetAutoWobbet(bool isAuto) {
  // The figure alone: its object carries the seat's tap area.
  spine_Manager->SetEnabled(isAuto);
  objNoneManager->SetActive(!isAuto);
}

}  // namespace cw
