#include "drive/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/data_index.h"
#include "core/game_type.h"
#include "drive/auto_player.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/picture_server.h"
#include "drive/screen_view.h"
#include "engine/base/per_run.h"
#include "engine/data/big_int.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/boot/tessik_rec.h"
#include "platform/recommend/g_view_button.h"
#include "platform/recommend/simple_webview.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/stage/quest_data.h"
#include "state/stage/stage_data.h"
#include "state/stage_race_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/stages/stage_info.h"
#include "ui/popup/back_button_listener.h"

namespace cw {
namespace {

constexpr double kSettleSeconds = 3;
constexpr int kMostWindows = 10;
/// Real seconds for the pictures of `recommend` to arrive.
constexpr double kServePatience = 5;

/// A command being carried out, with the words that follow its name.
struct Call {
  [[noreturn]] void Reject(std::size_t index, std::string_view expected) const {
    throw DriveError(fmt::format("expected {}, not \"{}\"", expected, words[index]));
  }

  double Number(std::size_t index) const {
    constexpr double kLargest = 1e12;
    const auto number = ParseNumber<double>(words[index]);
    if (!number || !(std::abs(*number) < kLargest)) Reject(index, "a number");
    return *number;
  }

  double Seconds(std::size_t index, double fallback = 0) const {
    if (index >= words.size()) return fallback;
    if (Number(index) < 0) Reject(index, "a number of seconds");
    return Number(index);
  }

  int Count(std::size_t index) const {
    const auto count = ParseNumber<int>(words[index]);
    if (!count || *count < 0) Reject(index, "a whole number");
    return *count;
  }

  Vec2 Point(std::size_t index) const {
    return {static_cast<float>(Number(index)), static_cast<float>(Number(index + 1))};
  }

  std::string Text() const { return fmt::format("{}", fmt::join(words, " ")); }

  Driver& driver;
  std::vector<std::string> words;
  const Answer& answer;
};

struct Command {
  /// The usage is also the grammar: a word in brackets may be left out, and "..." takes any more.
  bool Accepts(std::size_t wordCount) const {
    const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
    return wordCount + std::ranges::count(usage, '[') >= most &&
           (wordCount <= most || usage.ends_with("..."));
  }
  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

  std::string_view usage;
  void (*run)(const Call&);
};

void SetRendering(const Call& call) {
  if (call.words[0] != "on" && call.words[0] != "off") call.Reject(0, "on or off");
  call.driver.SetRendering(call.words[0] == "on");
}

// The clocks may also be moved back, so `away` and `restart` take any number.
/// Asking for a game type the tables do not know would otherwise start a record of it.
void AnswerRecord(const Call& c) {
  const int type = c.words.empty() ? CurrentGameType() : c.Count(0);
  if (type != kMainGameType && !Me::IsHomeData(type) && Metadata::Stage().GetInfos(type).empty()) {
    c.Reject(0, "a game type");
  }
  c.answer(Json::Parse(Me::GetHomeType(type).ToText()).value_or(Json()));
}

/// Starts the game again at a later stage, past the tutorial and with no window open.
void SkipToStage(const Call& c) {
  c.driver.Until("Press");
  const int stageIdx = DataIndex::StageBaseIdx + c.Count(0);
  if (Metadata::Stage().GetInfo(CurrentGameType(), stageIdx) == nullptr) c.Reject(0, "a stage");
  Me::Home().ForcedClearStage(stageIdx);
  Me::Home().SetMaxTutorialFlag();
  c.driver.Restart();
  c.driver.Until("Press");
  c.driver.Wait(kSettleSeconds);
  for (int left = kMostWindows; left > 0 && back_button_listener::Top() != nullptr; --left) {
    c.driver.Back();
    c.driver.Wait(1);
  }
}

/// Gold takes a whole number of any size, for the figures of a late game.
void Give(const Call& c) {
  if (c.Count(0) != DataIndex::GoldIdx) {
    Me::Home().AddItemCount(c.Count(0), c.Count(1));
    return;
  }
  const std::optional<BigInt> gold = BigInt::Parse(c.words[1]);
  if (!gold || gold->Sign() < 0) c.Reject(1, "a whole number");
  Me::Home().AddGold(*gold);
}

/// Leaves the stage one quest claim short of its clear, with every quest ready to be claimed.
void FinishQuests(const Call& /*call*/) {
  StageData& stage = *Me::Home().CurrentStageData;
  for (const auto& quest : stage.quests) quest->CurCount = quest->MaxCount();
  stage.QuestClearCount = stage.MaxQuestClearCount() - 1;
  Ports::MainScreen().UpdateQuestUI();
}

/// Opens a window that no button of the game offers.
void OpenWindow(const Call& c) {
  MainUI& mainUI = *TycoonFacade::mainUI();
  if (c.words[0] == "race") return mainUI.OpenStageRacePopup();
  if (c.words[0] != "worldmap") c.Reject(0, "worldmap or race");
  const UserData& record = Me::Home();
  const StageRow* stage = record.CurrentStageData ? record.CurrentStageData->stageInfo() : nullptr;
  mainUI.OpenWorldmapPopup(record.CurrentStageIdx(), stage != nullptr ? stage->NextStageIdx : -1);
}

/// Starts a stage race, which nothing in the game starts yet, with that many points.
void StartRace(const Call& c) {
  StageRaceData& race = Me::Home().raceData;
  race.startRace();
  race.racePoint = c.Count(0);
}

/// Serves these pictures as the recommended games, and opens their panel.
void Recommend(const Call& c) {
  struct Served {
    std::unique_ptr<PictureServer> server;
  };
  auto& served = PerRun<Served>().server;
  served = std::make_unique<PictureServer>(c.words);
  Host::Current().settings.Set("list_service_url", served->Address());
  if (TessikRec* rec = TessikRec::Instance()) rec->ShowTessikAd();
  // The pictures come over the network, while the frames run as fast as they can.
  const auto shown = [count = c.words.size()] {
    const auto* panel = World::Current().Find<SimpleWebview>();
    return panel != nullptr && std::ranges::count_if(panel->ViewButtons(), [](const auto& button) {
                                 return button && button->Owner().IsActiveSelf();
                               }) == static_cast<std::ptrdiff_t>(count);
  };
  const double deadline = Host::Current().clock.RealSeconds() + kServePatience;
  while (!shown() && Host::Current().clock.RealSeconds() < deadline) {
    c.driver.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!shown()) throw DriveError("the recommended pictures did not arrive");
}

constexpr Command kCommands[] = {
    {"wait S", [](const Call& c) { c.driver.Wait(c.Seconds(0)); }},
    {"until NAME [S]",
     [](const Call& c) { c.driver.Until(c.words[0], c.Seconds(1, Driver::kDefaultPatience)); }},
    {"tap NAME", [](const Call& c) { c.driver.Tap(c.words[0]); }},
    {"tap X Y", [](const Call& c) { c.driver.Tap(c.Point(0)); }},
    {"hold NAME S", [](const Call& c) { c.driver.Hold(c.words[0], c.Seconds(1)); }},
    {"drag X1 Y1 X2 Y2", [](const Call& c) { c.driver.Drag(c.Point(0), c.Point(2)); }},
    {"back", [](const Call& c) { c.driver.Back(); }},
    {"type TEXT...", [](const Call& c) { c.driver.Type(c.Text()); }},
    {"away S", [](const Call& c) { c.driver.Away(c.Number(0)); }},
    {"restart [S]", [](const Call& c) { c.driver.Restart(c.words.empty() ? 0 : c.Number(0)); }},
    {"skip N", SkipToStage},
    {"give ITEM N", Give},
    {"finish", FinishQuests},
    {"open worldmap|race", OpenWindow},
    {"race POINTS", StartRace},
    {"recommend PICTURE...", Recommend},
    {"play N [EVENTS]",
     [](const Call& c) {
       AutoPlayer(c.driver, c.answer).Play(c.Count(0), c.words.size() > 1 ? c.Count(1) : 0);
     }},
    {"monkey N", [](const Call& c) { Monkey(c.driver).Play(c.Count(0)); }},
    {"render on|off", SetRendering},
    {"shot FILE...", [](const Call& c) { c.driver.Shot(c.Text()); }},
    {"ui", [](const Call& c) { c.answer(ScreenView().ToJson()); }},
    {"record [TYPE]", AnswerRecord},
    {"stats", [](const Call& c) { c.answer(c.driver.Stats()); }},
};

/// Blanks part the words, except between double quotes; a word that begins with '#' ends the line.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) {
    words.push_back(word);
  }
  return words;
}

}  // namespace

void RunCommand(Driver& driver, std::string_view line, const Answer& answer) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return;
  const Call call{driver, {words.begin() + 1, words.end()}, answer};
  std::vector<std::string_view> usages;
  for (const Command& command : kCommands) {
    if (command.Name() != words.front()) continue;
    if (command.Accepts(call.words.size())) return command.run(call);
    usages.push_back(command.usage);
  }
  if (usages.empty()) throw DriveError(fmt::format("unknown command \"{}\"", words.front()));
  throw DriveError(fmt::format("usage: {}", fmt::join(usages, ", or ")));
}

}  // namespace cw
