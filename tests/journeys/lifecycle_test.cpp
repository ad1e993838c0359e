/*
 * Plays whole sessions of the game through launch, save, quit, crash, minimising and switching of
 * factories, and checks what the player sees against the record behind it. Each test starts a game
 * on a temporary data folder, drives it with taps or short scripts, and compares on-screen text
 * with what Me, Localization and Host hold. Time belongs to the host's clock, so hours of absence
 * pass by moving that clock. The floor has to stand before a test taps it or reads its counters,
 * which is why a start or switch is followed by a wait for it.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/main_root.h"
#include "core/game_type.h"
#include "core/time_util.h"
#include "core/util.h"
#include "engine/audio/audio_source.h"
#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/host/notifications.h"
#include "engine/host/temp_folder.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "support/loopback_server.h"
#include "support/reward_journey.h"
#include "tables/events/event_period_info.h"
#include "ui/loading_screen.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

// Holds two data folders, so that a game can be cut off on one and taken up on the other.
class Lifecycle : public RewardJourney {
 protected:
  Lifecycle() { options.dataFolder = folder.Path(); }

  /// The data folder as it stands this moment, taken up by a game that never saw a quit.
  void CrashAndStartAgain() {
    // The time is taken while the first game still runs and becomes the next one's starting clock,
    // so no absence lies between the two.
    const DateTime now = Host::Current().clock.UtcNow();
    // Only what has already been written to disk is copied; what the running game holds in memory
    // is lost, as in a crash. Starting on the copy also keeps out anything the first game may
    // write to its own folder as it closes. The source is always `folder`, so this serves one
    // crash per test.
    std::filesystem::copy(folder.Path(), copy.Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    options.dataFolder = copy.Path();
    options.clock = now;
    Start();
    WaitForFloor();
  }

  // Passes at once when the window is not up, which suits windows that may or may not appear.
  // Otherwise it tries for 20 rounds of 0.3 seconds, waiting out the rounds in which the button
  // cannot be tapped yet. The assertion ends only this helper, not the test that called it.
  void TapThrough(std::string_view window, std::string_view button) {
    for (int round = 0; round < 20 && game->IsOnScreen(window); ++round) {
      if (game->CanTap(button)) game->Tap(button);
      game->Wait(0.3);
    }
    ASSERT_FALSE(game->IsOnScreen(window));
  }

  // Leaves the game paused: the caller goes on by moving the clock, restarting or calling Away.
  static void Minimise() {
    World::Current().SetPaused(true);
    Host::Current().EndFrame();
  }

  // Me::Home() is the record of the factory being played, so after a switch this gives the event's
  // gold and not the main factory's.
  static std::string ShownGold() { return Util::ConvertNumberToShort(Me::Home().GetGold()); }

  // Gathers the labels at every depth under the screen, so callers look for a text among them and
  // do not rely on its position.
  static std::vector<std::string> LoadingScreenTexts() {
    std::vector<std::string> shown;
    for (const Label* label : Hub().loadingScreen()->Owner().GetAllInChildren<Label>()) {
      shown.push_back(label->Text());
    }
    return shown;
  }

  // The keys run from load_message_01 to load_message_08. The table is asked for by language, so
  // tips can be compared for a language that is not the current one.
  static std::vector<std::string> Tips(std::string_view language) {
    std::vector<std::string> tips;
    for (int n = 1; n <= 8; ++n) {
      tips.push_back(
          Localization::Current().TextsOf(language).at(Format("load_message_{0:00}", n)));
    }
    return tips;
  }

  // The first game plays on `folder`; `copy` stays empty until CrashAndStartAgain fills it.
  TempFolder folder;
  TempFolder copy;
};

TEST_F(Lifecycle, TheLaunchCoversTheLoadWithATipAndFadesToTheFactory) {
  Start();
  game->Step();
  const LoadingScreen& screen = *Hub().loadingScreen();
  const auto& bar = *screen.Owner().GetInChildren<ProgressBar>();
  EXPECT_THAT(LoadingScreenTexts(), testing::Contains(testing::AnyOfArray(Tips("en"))));

  // The bar fills once for the tables and once more for the scene.
  int fills = 0;
  // A restart of the bar is seen as a drop: going from 1 to 0 counts once, while rising or
  // standing still counts nothing. One drop therefore means two fills. The frame limit ends the
  // loop if the screen never goes away.
  float last = bar.Value();
  while (Hub().IsLoadingScreenUp() && game->Frames() < 3000) {
    game->Step();
    if (bar.Value() < last) ++fills;
    last = bar.Value();
  }
  EXPECT_EQ(fills, 1) << "the bar starts again for the scene";
  EXPECT_EQ(last, 1);
  ASSERT_NE(TycoonFacade::factoryMgr(), nullptr);
  game->Wait(0.5);

  const AudioSource& music = SoundManager::instance()->MusicVoice();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.CurrentSound()->Name(), "bgm_01");
  UserData& record = Me::Home();
  EXPECT_EQ(game->TextOf("Counters/Gold"), ShownGold());
  EXPECT_EQ(game->TextOf("Counters/Gems"), std::to_string(record.GetCash()));
  EXPECT_EQ(game->TextOf("Counters/Nuts"), std::to_string(record.GetUpgradeItem()));
  EXPECT_EQ(game->TextOf("Counters/AdCoins"), std::to_string(record.GetAdCoin()));

  Run("give 10100 1234567");
  EXPECT_EQ(game->TextOf("Counters/Gold"), ShownGold());
  // A letter at the end shows that the short form is in use, so the comparison above did not
  // merely match two plain numbers.
  EXPECT_EQ(ShownGold().back(), 'B');
  EXPECT_EQ(Host::Current().http.SentCount(), 0) << "no service has an address";
}

TEST_F(Lifecycle, TheLaunchSpeaksTheChosenLanguageNotTheDevicesFromItsFirstFrame) {
  struct Case {
    const char* device;
    const char* deviceLanguage;
    const char* chosen;
  };
  // In each case the chosen language differs from the device's, so a screen that followed the
  // device would be caught.
  for (const auto& [device, deviceLanguage, chosen] :
       {Case{"en_US", "en", "tw"}, Case{"zh_CN", "zh", "en"}}) {
    SCOPED_TRACE(chosen);
    // A new folder each round keeps the language chosen in the first round out of the second.
    TempFolder data;
    options.dataFolder = data.Path();
    options.locale = device;
    StartOnStage(4);
    EXPECT_EQ(Localization::Current().Language(), deviceLanguage);
    Run(Format("tap BtnOption\nwait 0.5\ntap btnLang\ntap langBtnGrid/{0}\ntap btnApply\nback",
               chosen));

    // Just one frame is run before the texts are read, since a later correction of the language
    // would already have been seen by the player.
    game->Restart();
    game->Step();
    ASSERT_TRUE(Hub().IsLoadingScreenUp());
    const std::vector<std::string> shown = LoadingScreenTexts();
    const Localization::Texts& texts = Localization::Current().TextsOf(chosen);
    EXPECT_THAT(shown, testing::Contains(texts.at("loading_main")));
    EXPECT_THAT(shown, testing::Contains(testing::AnyOfArray(Tips(chosen))));
    EXPECT_THAT(shown, testing::Not(testing::Contains(testing::AnyOfArray(Tips(deviceLanguage)))));
    WaitForFloor();
    EXPECT_EQ(Localization::Current().Language(), chosen);
    // The game is closed here because `data` is deleted at the end of the round, and the game must
    // not outlive its folder.
    game.reset();
  }
}

TEST_F(Lifecycle, TheVersionServiceHearsTheVersionAndARefusalStopsNothing) {
  LoopbackServer server;
  server.ReplyWith({.body = R"({"result":0})"});
  Start({"version_url=" + server.Address() + "/version"});
  WaitForFloor();
  // The request may still be under way when the floor appears, so the test waits for the client to
  // be idle before it counts what arrived.
  ASSERT_TRUE(game->RunUntil([] { return Host::Current().http.IsIdle(); }, 5));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/version");
  EXPECT_EQ(requests[0].contentType, "application/json");
  EXPECT_EQ(requests[0].body, Json::Object({{"version", Host::Version()}}).Dump());
  // The answer with result 0 is taken as a refusal, yet the press below can still be reached.
  EXPECT_FALSE(Main::Instance()->PossibleStartVersion());
  Run("tap Cover\nwait 1");
  EXPECT_TRUE(game->IsOnScreen("PressTap")) << "the game plays on";
}

TEST_F(Lifecycle, ProgressOutlivesAQuitAndACrashLosesAtMostTheLastHalfMinute) {
  StartOnStage(5);
  Run("give 10100 5000000\nwait 1");
  const BigInt gold = Me::Home().GetGold();
  game->Restart();
  WaitForFloor();
  EXPECT_EQ(Me::Home().CurrentStageIdx(), DataIndex::StageBaseIdx + 5);
  EXPECT_EQ(Me::Home().GetGold(), gold);

  // 31 seconds outlast the half minute between autosaves, so the 7000000 is on disk. The 9000000
  // given afterwards is one second old at the crash and has to be gone.
  Run("give 10100 7000000\nwait 31");
  const BigInt saved = Me::Home().GetGold();
  Run("give 10100 9000000\nwait 1");
  CrashAndStartAgain();
  EXPECT_EQ(Me::Home().GetGold(), saved) << "the autosave holds; only the last second is lost";
}

TEST_F(Lifecycle, QuittingWhileMinimisedKeepsWhatTheAbsenceEarned) {
  StartOnStage(4, StaffStage);
  Minimise();
  // The clock moves while the game is paused. If the quit stamped the record anew, the two hours
  // would vanish and no reward would be offered.
  Host::Current().clock.Advance(2 * kSecondsPerHour);
  game->Restart();
  WaitForFloor();
  EXPECT_TRUE(game->IsOnScreen("PopupOfflineReward")) << "the quit kept the stamp of the pause";
}

TEST_F(Lifecycle, EachFactoryKeepsItsOwnGoldAndStageAndTheGemsAreShared) {
  StartOnStage(8, StaffStage);
  UserData& main = Me::Home();
  const BigInt mainGold = main.GetGold();
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  ASSERT_GT(eventIdx, 0);
  UserData& event = Me::GetHomeType(eventIdx);
  // The event's record is prepared and saved before the switch, so that its factory opens past the
  // tutorial.
  event.SetMaxTutorialFlag();
  event.SaveData();

  // The entry popup leads here with this call.
  TycoonFacade::ChangeGame(eventIdx);
  WaitForFloor();
  ASSERT_EQ(CurrentGameType(), eventIdx);
  EXPECT_EQ(Me::Home().CurrentStageIdx(), DataIndex::FirstStageIdx);
  TapThrough("PopupLegendCard", "PopupLegendCard/btnClose");
  TapThrough("PopupNewObject", "PopupNewObject/btnNext");
  Run("give 10100 1000\ngive 10001 25\nwait 0.5");
  // What reaches the main record meanwhile, as a pass bought there, stays off the event's bar.
  main.AddItemCount(DataIndex::FreeNutIdx, 9);
  // The amounts go to the main record while the event is being played. The bar must keep to the
  // event's values, and the 777 turns up again in the main factory's total at the end.
  main.AddGold(777);
  game->Wait(0.5);
  EXPECT_EQ(game->TextOf("Counters/Gold"), ShownGold());
  EXPECT_EQ(game->TextOf("Counters/Nuts"), std::to_string(Me::Home().GetUpgradeItem()));
  // Both are read before the two hours away and compared after the return, so neither the absence
  // nor the switch may change them.
  const BigInt eventGold = Me::Home().GetGold();
  const int gems = Me::Home().GetCash();
  game->Away(2 * kSecondsPerHour);
  if (game->IsOnScreen("PopupOfflineReward")) game->Tap("PopupOfflineReward/btnGet");
  game->Wait(0.5);
  TapThrough("PopupNewObject", "PopupNewObject/btnNext");

  game->Tap("EventEnterButton");
  WaitForFloor();
  ASSERT_EQ(CurrentGameType(), kMainGameType);
  EXPECT_EQ(main.CurrentStageIdx(), DataIndex::StageBaseIdx + 8);
  // The offline reward is still waiting in its window, so the total holds only the old gold and
  // the 777.
  EXPECT_EQ(main.GetGold(), mainGold + 777);
  EXPECT_EQ(main.GetCash(), gems);
  EXPECT_EQ(game->TextOf("Counters/Gems"), std::to_string(gems));
  EXPECT_TRUE(game->IsOnScreen("PopupOfflineReward")) << "the main factory earned meanwhile";
  EXPECT_EQ(Me::GetHomeType(eventIdx).GetGold(), eventGold);
}

TEST_F(Lifecycle, ASwitchOrAReloadAskedForDuringALoadIsIgnored) {
  StartOnStage(8);
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  bool entered = false;
  bool reloaded = false;
  TycoonFacade::ChangeGame(eventIdx, [&entered] { entered = true; });
  // Loading is reported as soon as ChangeGame returns, before another frame runs, so the two calls
  // below already fall within the load.
  ASSERT_TRUE(TycoonFacade::IsLoading());
  TycoonFacade::ChangeGame(kMainGameType);
  TycoonFacade::ReloadFloor([&reloaded] { reloaded = true; });
  // Two requests are turned down, but only one error is logged between them.
  EXPECT_THAT(log.errors, testing::ElementsAre("Cannot ChangeScene when Loading.."));
  log.errors.clear();

  WaitForFloor();
  // Two more seconds would bring out a request that had been queued instead of dropped.
  game->Wait(2);
  EXPECT_EQ(CurrentGameType(), eventIdx);
  EXPECT_TRUE(entered);
  EXPECT_FALSE(reloaded);
  EXPECT_FALSE(TycoonFacade::IsChangeScene());
}

TEST_F(Lifecycle, AWatchedAdPaysAtOnceAndFliesOneAdCoinToTheBar) {
  StartOnStage(4, StaffStage);
  Run("away 3600\nuntil PopupOfflineReward\nwait 0.5");
  const int coins = Me::Home().GetAdCoin();
  const BigInt gold = Me::Home().GetGold();
  game->Tap("PopupOfflineReward/showAdButton");
  // The record is checked straight after the tap; the counter on the bar is compared only once the
  // flying coin has had time to land.
  EXPECT_GT(Me::Home().GetGold(), gold);
  EXPECT_EQ(Me::Home().GetAdCoin(), coins + 1);
  Run("until TweenObjectCurrency 2\nwait 2");
  EXPECT_EQ(game->TextOf("Counters/AdCoins"), std::to_string(coins + 1));
}

TEST_F(Lifecycle, AMinimisedGameLeavesTheRemindersOfThePushTable) {
  StartOnStage(4);
  const auto pending = [] {
    std::vector<std::string> ids;
    for (const Notification& note : Host::Current().notifications.Pending()) ids.push_back(note.id);
    return ids;
  };
  // Gives "none" when no reminder has that id, so a missing one shows up in a plain text
  // comparison.
  const auto textOf = [](std::string_view id) {
    for (const Notification& note : Host::Current().notifications.Pending()) {
      if (note.id == id) return note.text;
    }
    return std::string("none");
  };
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int eventIdx = calendar.GetIsEventIdx(/*onlyEvent=*/true);
  ASSERT_GT(eventIdx, 0);
  const std::int64_t left = calendar.GetEventRemainTime(eventIdx, /*pre=*/false);
  // More than two days must be left, so that the first text counts at least one whole day and the
  // later jump goes forward.
  ASSERT_GT(left, 2 * kSecondsPerDay);
  const DateTime now = Host::Current().clock.UtcNow();

  // The press has no manager, the free chest is ready now, the event has days to run and has begun.
  Minimise();
  EXPECT_THAT(pending(), testing::ElementsAre("70001", "70003", "70004"));
  EXPECT_EQ(Host::Current().notifications.Pending().at(0).due, now.AddSeconds(3600));
  // The reminder counts whole days from a day ahead, rounded down. With three and a half days
  // left, that is two and a half after the first day, shown as 2.
  EXPECT_EQ(textOf("70004"),
            LocalizeFormat("push_event_running_text", Localize(Format("event_title_{0}", eventIdx)),
                           (left - kSecondsPerDay) / kSecondsPerDay));
  game->Away(0);
  EXPECT_THAT(pending(), testing::IsEmpty());

  // Just over a day before the end the whole days are none; under a day there is no reminder.
  game->Away(static_cast<double>(left - kSecondsPerDay - 10));
  if (game->IsOnScreen("PopupOfflineReward")) game->Tap("PopupOfflineReward/btnGet");
  Minimise();
  EXPECT_THAT(textOf("70004"), testing::EndsWith(": 0."));
  game->Away(20);
  Minimise();
  EXPECT_EQ(textOf("70004"), "none");
  game->Away(0);

  // With the stage staffed the press has its manager, and the reminder about it is no longer left.
  StaffStage(Me::Home());
  Minimise();
  EXPECT_THAT(pending(), testing::Not(testing::Contains("70001")));
}

TEST_F(Lifecycle, ATableThatCannotBeReadEndsTheStartInFailure) {
  // The table is cut off in the middle of an object. Start itself returns; the failure comes out
  // of the frames run by Wait, as a GameQuit that carries the exit status.
  Start({}, [] { Assets::Current().Overlay("Metas/Product.json", R"([{"idx": )"); });
  EXPECT_THAT([this] { game->Wait(10); },
              testing::Throws<GameQuit>(testing::Property(&GameQuit::Status, EXIT_FAILURE)));
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("Product")));
  log.errors.clear();
}

TEST_F(Lifecycle, WithNoNetworkTheGameStartsAtOnce) {
  // A version service is configured although the device is offline, so there is an answer the
  // launch could wrongly wait for. The frame limit covers the whole load.
  Start({"version_url=http://127.0.0.1:9/version"},
        [] { Host::Current().device.SetReachable(false); });
  WaitForFloor();
  EXPECT_LT(game->Frames(), 100) << "nothing waits for an answer";
  log.errors.clear();
}

}  // namespace
}  // namespace cw
