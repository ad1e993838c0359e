#include "drive/auto_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/driver.h"
#include "engine/scene/frame_time.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr double kFirstSitting = 3600;
constexpr double kSitting = 600;
constexpr double kSittingsApart = 6 * 3600;
/// Game time with nothing bought, claimed or sold, after which the player is stuck.
constexpr double kLongestStandstill = 30 * 60;
/// Clock time on one stage after which the player is stuck, however much it still sells.
constexpr std::int64_t kLongestStage = 7 * 24 * 3600;
/// The pause after an input, about what a finger needs before its next.
constexpr double kBeatSeconds = 0.2;
/// With nothing to do but wait for the gold, the player looks again less often.
constexpr double kIdleSeconds = 1;
constexpr std::string_view kStageLabel = "Counters/Stage/LabelStage";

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

void AutoPlayer::Play(int lastStage) {
  Sit(kFirstSitting, lastStage);
  while (stage < lastStage) {
    driver.Away(kSittingsApart - kSitting);
    Sit(kSitting, lastStage);
  }
  while (!IsSettled()) {
    Beat();
    NoteProgress();
  }
}

bool AutoPlayer::IsSettled() const {
  return IsOnFloor() && WindowPlayer::FrontWindow().empty() && driver.IsOnScreen(kStageLabel) &&
         driver.TextOf(kStageLabel) == std::to_string(stage);
}

void AutoPlayer::Sit(double seconds, int lastStage) {
  const double end = PlayedSeconds() + seconds;
  floor.LookForOffers();
  NoteStage();
  while (stage < lastStage && PlayedSeconds() < end) {
    Beat();
    NoteStage();
    NoteProgress();
  }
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

void AutoPlayer::NoteStage() {
  if (!IsOnFloor()) return;
  const int now = Me::Home().CurrentStageData->GetStageNum();
  if (stage == 0) {
    stage = now;
    stageStartUtc = GameTime::UtcSeconds();
    return;
  }
  for (; stage < now; ++stage) {
    answer(Json::Object({{"stage", stage + 1},
                         {"played_s", std::llround(PlayedSeconds())},
                         {"elapsed_s", ElapsedSeconds()}}));
    stageStartUtc = GameTime::UtcSeconds();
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
  if (GameTime::UtcSeconds() - stageStartUtc > kLongestStage) {
    driver.Fail(fmt::format("stuck at stage {}: not cleared in {} days", stage,
                            kLongestStage / (24 * 3600)));
  }
}

}  // namespace cw
