#include "drive/auto_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_type.h"
#include "drive/driver.h"
#include "engine/scene/frame_time.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr double kFirstSitting = 3600;
constexpr double kSitting = 600;
constexpr double kSittingsApart = 6 * 3600;
/// Game time with nothing bought, claimed or sold, after which the player is stuck.
constexpr double kLongestStandstill = 30 * 60;
/// Main-game sittings on one stage after which the player is stuck, however much it still sells:
/// a week's worth.
constexpr int kMostSittingsOnStage = 7 * 4;
/// While an event runs, one sitting in this many goes to it.
constexpr int kSittingsPerEventSitting = 2;
/// The pause after an input, about what a finger needs before its next.
constexpr double kBeatSeconds = 0.2;
/// With nothing to do but wait for the gold, the player looks again less often.
constexpr double kIdleSeconds = 1;
constexpr std::string_view kStageLabel = "Counters/Stage/LabelStage";
/// Takes the player to the event's window, or back from the event's game.
constexpr std::string_view kEventButton = "EventEnterButton";

/// The record's game is on its last stage, with all its quests claimed.
bool IsStageDone(const UserData& record) {
  return record.CurrentStageData != nullptr && FloorPlayer::IsLastStage(*record.CurrentStageData) &&
         record.PossibleClearQuets();
}

}  // namespace

AutoPlayer::AutoPlayer(Driver& driver, Answer answer)
    : driver(driver),
      answer(std::move(answer)),
      windows(driver),
      floor(driver),
      firstFrame(driver.Frames()),
      startUtc(GameTime::UtcSeconds()) {}

double AutoPlayer::PlayedSeconds() const {
  return static_cast<double>(driver.Frames() - firstFrame) * Time::kFixedStep;
}

std::int64_t AutoPlayer::ElapsedSeconds() const { return GameTime::UtcSeconds() - startUtc; }

void AutoPlayer::Play(int lastStage, int events) {
  const Driver::ViewCache cache(driver);
  this->lastStage = lastStage;
  this->events = events;
  homeType = CurrentGameType();
  Sit(kFirstSitting);
  while (!IsDone()) {
    driver.Restart(kSittingsApart - kSitting);
    Sit(kSitting);
  }
  while (!IsSettled()) {
    if (IsOnFloor() && !IsInHomeGame()) floor.Visit(kEventButton);
    Beat();
    NoteProgress();
  }
}

bool AutoPlayer::IsDone() const { return stage >= lastStage && exchanged >= events; }

bool AutoPlayer::IsInHomeGame() const {
  // An event that has ended and been exchanged leaves the player in the main game.
  return CurrentGameType() == homeType ||
         (!IsEventGame() && Metadata::EventPeriod().IsClosedEvent(homeType));
}

bool AutoPlayer::IsSettled() const {
  return IsOnFloor() && IsInHomeGame() && WindowPlayer::FrontWindow(driver).empty() &&
         driver.IsOnScreen(kStageLabel) &&
         driver.TextOf(kStageLabel) == std::to_string(Me::Home().CurrentStageData->GetStageNum());
}

void AutoPlayer::Sit(double seconds) {
  const double end = PlayedSeconds() + seconds;
  ++sittings;
  floor.LookForOffers();
  NoteStage();
  if (!IsOnFloor() && !driver.RunUntil([this] { return IsOnFloor(); })) {
    driver.Fail("the floor did not show");
  }
  ChooseGame();
  while (!IsDone() && PlayedSeconds() < end) {
    Beat();
    NoteStage();
    NoteEvents();
    NoteProgress();
    LeaveFinishedEvent();
  }
  // Once the last stage wanted is cleared there is nothing left to be stuck on: the player only
  // sits on for the events.
  if (CurrentGameType() == homeType && stage < lastStage &&
      ++stageSittings > kMostSittingsOnStage) {
    driver.Fail(
        fmt::format("stuck at stage {}: not cleared in {} sittings", stage, kMostSittingsOnStage));
  }
}

void AutoPlayer::ChooseGame() {
  if (homeType != kMainGameType) {
    // Played from an event's game, the player stays in it while it runs.
    const bool isRunning = Metadata::EventPeriod().IsEvent(homeType);
    windows.SetWantsEvent(isRunning);
    if (isRunning && !IsEventGame()) floor.Visit(kEventButton);
    return;
  }
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  const bool wantsEvent = eventIdx != 0 && !finishedEvents.contains(eventIdx) &&
                          sittings % kSittingsPerEventSitting == 0;
  windows.SetWantsEvent(wantsEvent);
  if (wantsEvent != IsEventGame()) floor.Visit(kEventButton);
}

void AutoPlayer::LeaveFinishedEvent() {
  if (homeType != kMainGameType || !IsOnFloor() || !IsEventGame() || !IsStageDone(Me::Home()))
    return;
  finishedEvents.insert(CurrentGameType());
  windows.SetWantsEvent(false);
  floor.Visit(kEventButton);
}

bool AutoPlayer::IsOnFloor() const {
  const MainUI* hub = TycoonFacade::mainUI();
  return TycoonFacade::factoryMgr() != nullptr && hub != nullptr && !hub->IsLoadingScreenUp() &&
         Me::Home().CurrentStageData != nullptr;
}

void AutoPlayer::Beat() {
  const bool acted = IsOnFloor() && (windows.Act() || floor.Act());
  driver.Wait(acted || !IsOnFloor() ? kBeatSeconds : kIdleSeconds);
}

int AutoPlayer::HomeStage() const {
  const UserData& home = homeType == kMainGameType ? Me::GetBaseHome() : Me::Home();
  if (CurrentGameType() != homeType && homeType != kMainGameType) return stage;
  const StageData* current = home.CurrentStageData.get();
  if (current == nullptr) return 0;
  return current->GetStageNum() + (IsStageDone(home) ? 1 : 0);
}

void AutoPlayer::NoteStage() {
  if (!IsOnFloor()) return;
  const int now = HomeStage();
  if (stage == 0) {
    stage = now;
    return;
  }
  for (; stage < now; ++stage) {
    answer(Json::Object({{"stage", stage + 1},
                         {"played_s", std::llround(PlayedSeconds())},
                         {"elapsed_s", ElapsedSeconds()}}));
    stageSittings = 0;
  }
}

void AutoPlayer::NoteEvents() {
  if (!IsOnFloor()) return;
  for (const int eventIdx : windows.TakeExchanges()) {
    const UserData& record = Me::GetHomeType(eventIdx);
    if (!record.eventData.isCloseExChange) continue;
    ++exchanged;
    const StageData* stage = record.CurrentStageData.get();
    answer(Json::Object({{"event", eventIdx},
                         {"event_stage", stage != nullptr ? stage->GetStageNum() : 0},
                         {"played_s", std::llround(PlayedSeconds())},
                         {"elapsed_s", ElapsedSeconds()}}));
  }
}

std::string AutoPlayer::Fingerprint() {
  const StageData& stage = *Me::Home().CurrentStageData;
  std::string print =
      fmt::format("{} {} {} {} {}", stage.Idx, stage.QuestClearCount, stage.isClearedQuests,
                  stage.CreateFactoryLevel, stage.CreateManagerIdx);
  for (const auto& [layer, line] : stage.FactoryDatas) {
    print += fmt::format(" {}:{}:{}:{}:{}", layer, line->IsOpened, line->Level,
                         line->OpenedSlotCount(), line->ManagerIdx);
  }
  for (const auto& quest : stage.quests) print += fmt::format(" {}", quest->isCleared);
  return print;
}

void AutoPlayer::NoteProgress() {
  if (!IsOnFloor()) return;
  std::string print = Fingerprint();
  BigInt goldNow = Me::Home().GetGold();
  if (print != fingerprint || goldNow != gold) {
    fingerprint = std::move(print);
    gold = std::move(goldNow);
    lastProgress = PlayedSeconds();
  }
  if (PlayedSeconds() - lastProgress > kLongestStandstill) {
    driver.Fail(fmt::format("stuck at stage {}: nothing bought, claimed or sold in {} minutes",
                            stage, kLongestStandstill / 60));
  }
}

}  // namespace cw
