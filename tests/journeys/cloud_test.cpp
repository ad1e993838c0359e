/*
 * Plays whole games against a loopback server and checks how saves are backed up and restored. The
 * fixture starts a game whose `cloud_url` points at that server, a test sets the answer with
 * `ReplyWith`, then opens a window and taps its button, and `EndRequests` steps frames until the
 * network is idle. Results are read from the stored preferences, the live records, the text on
 * screen, the log and the requests the server received. One test makes the round trip, one goes
 * through answers that must be refused, and one plays without an account.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/game_type.h"
#include "engine/data/localization.h"
#include "mainscreen/cloud/popup_data_to_server.h"
#include "mainscreen/cloud/server_data_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/account/game_center_manager.h"
#include "state/me.h"
#include "state/storage/record_keys.h"
#include "state/storage/save_control.h"
#include "state/user_data.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr char kPlayer[] = "player-7";

class SignedIn : public GameServices {
 public:
  bool IsLoggedIn() const override { return true; }
  std::string UserId() const override { return kPlayer; }
};

class Cloud : public Journey {
 protected:
  /// A new player's game on a fresh data folder, signed in unless told otherwise.
  void StartGame(bool signedIn = true) {
    // The running game ends before the options change. A second call within a test thus stands for
    // a player on a new device, while `server` and the requests it has noted stay.
    game.reset();
    options.settings = {"cloud_url=" + server.Address()};
    // The account service is set before the boot, so the game finds the player signed in from its
    // first frame.
    game.emplace(options, [signedIn] {
      if (signedIn) GameCenterManager::Instance().SetServices(std::make_unique<SignedIn>());
      BootGame();
    });
    // The order matters: `Hub()` dereferences the main UI, so it is asked only once the factory
    // manager exists.
    ASSERT_TRUE(game->RunUntil(
        [] { return TycoonFacade::factoryMgr() != nullptr && !Hub().IsLoadingScreenUp(); }));
  }

  static MainUI& Hub() { return *TycoonFacade::mainUI(); }
  static ServerDataManager& Server() { return *ServerDataManager::Instance(); }
  // The record's raw text as it lies in the preferences, not the live state; `Run("record")` is
  // what the tests use for that. Type 0 is the main game, kept under `UserData_Wobbet`.
  static std::string Stored(int gameType) {
    return Host::Current().preferences.GetString(RecordKey(gameType));
  }

  /// Opens the window as the options' button does, and lets its look-up of the date end.
  void OpenPopup(bool isSave) {
    if (isSave) {
      Hub().OpenSaveDataPopup();
    } else {
      Hub().OpenLoadDataPopup();
    }
    game->Wait(0.6);
    EndRequests();
  }

  /// Lets the requests on their way end. No frame may wait for the network meanwhile.
  void EndRequests() {
    using Clock = std::chrono::steady_clock;
    // The limit is in real time, since the answers come from a real socket and game time moves
    // only with `Step`.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!Host::Current().http.IsIdle() && Clock::now() < deadline) {
      // Each step is timed by itself. With an answer held back for 300 ms, a step that blocked on
      // it would overrun the 100 ms allowed here, while polling steps pass.
      const auto start = Clock::now();
      game->Step();
      EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100)) << "a frame waited";
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(Host::Current().http.IsIdle());
    game->Step(2);
  }

  // Both windows name their button alike, so the window that is open decides whether this saves or
  // loads.
  void TapAction() {
    game->Tap("doActionButton");
    EndRequests();
  }

  // Looks the key up in the current language and searches the dump of the whole UI, so a match may
  // come from any element on screen.
  bool ShowsText(std::string_view key) {
    return Run("ui").Dump().find(Localize(key)) != std::string::npos;
  }

  LoopbackServer server;
};

TEST_F(Cloud, ABackupRestoredIntoAnEmptyFolderGivesTheSameGame) {
  StartGame();
  Run("skip 4");
  const int eventType = Metadata::EventPeriod().EventList().front();
  // The two amounts differ so that records swapped between the games would show.
  Me::GetHomeType(eventType).AddGold(BigInt(777));
  Me::Home().AddGold(BigInt(12345));
  // This one answer serves both requests: the look-up on opening, which finds no backup in it, and
  // the save itself.
  server.ReplyWith({.body = R"({"result":1})"});

  OpenPopup(/*isSave=*/true);
  TapAction();
  Json mainBefore = Run("record");
  const Json eventBefore = Run("record " + std::to_string(eventType));

  const std::vector<LoopbackServer::Request> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].target, "/LoadUserData");
  EXPECT_EQ(requests[0].body, R"({"userid":"player-7"})");
  const LoopbackServer::Request& save = requests[1];
  EXPECT_EQ(save.method, "POST");
  EXPECT_EQ(save.target, "/SaveUserData");
  EXPECT_EQ(save.contentType, "application/json");
  const Json sent = Json::Parse(save.body).value();
  // The exact moment of the save can't be foreseen, so it is taken from the request to build the
  // expected body, then checked by itself to lie within two seconds of the game's clock.
  const std::int64_t saveDate = sent["saveDate"].AsInt64();
  const Json expected = Json::Object(
      {{"userid", kPlayer},
       {"saveDate", saveDate},
       {"datas", Json::Array({Json::Object({{"filePath", "UserData_Wobbet"}, {"data", Stored(0)}}),
                              Json::Object({{"filePath", RecordKey(eventType)},
                                            {"data", Stored(eventType)}})})}});
  // Comparing the full text also catches an extra field, a third record or the event's record
  // coming before the main one.
  EXPECT_EQ(save.body, expected.Dump());
  EXPECT_NEAR(static_cast<double>(saveDate - Host::Current().clock.LocalTicks()), 0,
              2.0 * kTicksPerSecond);
  EXPECT_NE(Run("ui").Dump().find(DateTime(saveDate).ToString("dd-MM-yy HH:mm")),
            std::string::npos);
  EXPECT_TRUE(ShowsText("toast_data_save_success"));
  // The id is the copy's only key: no log line gives it away, nor a record.
  for (const auto* lines : {&log.infos, &log.warnings, &log.errors}) {
    for (const std::string& line : *lines) {
      EXPECT_THAT(line, testing::Not(testing::HasSubstr(kPlayer)));
      EXPECT_THAT(line, testing::Not(testing::HasSubstr("CurrentStageData")));
    }
  }

  // The server hands back the very records it was sent, so a difference found after the restore
  // arose in the game.
  server.ReplyWith({.body = Json::Object({{"result", 1},
                                          {"items", Json::Object({{"datas", sent["datas"]},
                                                                  {"saveDate", saveDate},
                                                                  {"userid", kPlayer}})}})
                                .Dump()});
  StartGame();
  // Proves that the new folder holds nothing of the event, so what is found there later came from
  // the answer.
  ASSERT_TRUE(Stored(eventType).empty());
  Run("skip 1");  // The new player's guide keeps the options out of reach.
  // The player who restores is a VIP, and is playing the event.
  Me::GetBaseHome().setAdsSkipActive(true);
  TycoonFacade::ChangeGame(eventType);
  ASSERT_TRUE(game->RunUntil([] { return !TycoonFacade::IsLoading(); }));
  game->Wait(1);
  OpenPopup(/*isSave=*/false);
  EXPECT_NE(Run("ui").Dump().find(DateTime(saveDate).ToString("dd-MM-yy HH:mm")),
            std::string::npos);
  TapAction();
  ASSERT_TRUE(game->RunUntil([] {
    return SaveControl::Current().isStartGame && !TycoonFacade::IsLoading() &&
           !Hub().IsLoadingScreenUp();
  }));

  EXPECT_FALSE(game->IsOnScreen("PopupDataLoad"));
  // The stored texts must equal the sent ones to the letter; the live record below is compared
  // with two keys left out.
  EXPECT_EQ(Stored(0), sent["datas"].Items().at(0)["data"].AsString());
  EXPECT_EQ(Stored(eventType), sent["datas"].Items().at(1)["data"].AsString());
  // Loading a main record notes the events that are stored beside it in the collection.
  Json mainAfter = Run("record");
  mainAfter.Remove("collectionData");
  mainBefore.Remove("collectionData");
  // The flag was set after the backup was made, so it must be carried over from the restoring
  // player. It is then removed from both sides, as it isn't part of what the backup brings.
  EXPECT_TRUE(mainAfter["IsAdsSkipActivated"].AsBool());
  mainAfter.Remove("IsAdsSkipActivated");
  mainBefore.Remove("IsAdsSkipActivated");
  EXPECT_EQ(mainAfter, mainBefore);
  EXPECT_EQ(CurrentGameType(), kMainGameType);
  EXPECT_EQ(Run("record " + std::to_string(eventType)), eventBefore);
  EXPECT_EQ(Me::Home().CurrentStageIdx(), DataIndex::StageBaseIdx + 4);
}

TEST_F(Cloud, EveryBadAnswerEndsInTheFailureToastWithTheSaveUntouched) {
  StartGame();
  Run("skip 3");
  const std::string record = R"({"CurrentLanguage":"en"})";
  const auto loadReply = [](const std::string& datas) {
    return R"({"result":1,"items":{"datas":)" + datas + R"(,"saveDate":0,"userid":"player-7"}})";
  };
  // The record travels as a string inside the JSON, so `{"Idx":` gives a well-formed answer whose
  // fault shows only when the record itself is parsed.
  const auto set = [](const std::string& key, const std::string& data) {
    return Json::Object({{"filePath", key}, {"data", data}}).Dump();
  };
  const std::string goodMain = set("UserData_Wobbet", Stored(0));
  // Each answer fails at another depth: status, syntax, result code, missing items, empty list,
  // key, record text. The first has a body that reads as success, so the status must count too.
  // Where a good main record stands beside a bad one, the answer must be refused as a whole.
  const std::vector<LoopbackServer::Reply> replies = {
      {.status = 500, .body = R"({"result":1})", .delay = std::chrono::milliseconds(300)},
      {.body = R"({"result":1,"items":{"datas":[)"},
      {.body = "<html>busy</html>"},
      {.body = R"({"result":0})"},
      {.body = R"({"result":2,"items":{"datas":[)" + goodMain +
               R"(],"saveDate":0,"userid":"player-7"}})"},
      {.body = R"({"result":1})"},
      {.body = loadReply("[]")},
      {.body = loadReply("[" + goodMain + "," + set("prefs.db", Stored(0)) + "]")},
      {.body = loadReply("[" + goodMain + "," + set("UserData_Event_07", Stored(0)) + "]")},
      {.body = loadReply("[" + goodMain + "," + set("UserData_Event_1001", "{\"Idx\":") + "]")},
      {.body = loadReply("[" + set("UserData_Wobbet", record) + "]")},
  };

  OpenPopup(/*isSave=*/false);
  const std::string before = Stored(0);
  int failures = 0;
  // One counter tells both kinds apart: a failed load adds 1, a failed save 100. Eleven bad
  // answers give 11, the timeout makes it 111 and the refused connection 211.
  Server().OnFailure.Connect([&failures](bool isSave) { failures += isSave ? 100 : 1; });
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.body);
    server.ReplyWith(reply);
    const int failuresBefore = failures;
    TapAction();
    EXPECT_EQ(failures, failuresBefore + 1);
    // The window has to stay open after a failure, as the next round taps the same button again.
    EXPECT_TRUE(game->IsOnScreen("PopupDataLoad"));
    EXPECT_EQ(Stored(0), before);
    EXPECT_FALSE(Host::Current().preferences.HasKey("prefs.db"));
    EXPECT_TRUE(SaveControl::Current().isStartGame);
  }
  EXPECT_TRUE(ShowsText("toast_data_load_fail"));

  // The backup takes the same way for an answer that never comes.
  Hub().OpenSaveDataPopup();
  game->Wait(0.6);
  EndRequests();
  // Shortened only after the look-up has ended, so that it is the save which gives up at 0.2 s,
  // well before the answer due at 0.6 s.
  Server().SetRequestTimeout(0.2F);
  server.ReplyWith({.body = R"({"result":1})", .delay = std::chrono::milliseconds(600)});
  TapAction();
  EXPECT_EQ(failures, static_cast<int>(replies.size()) + 100);

  std::string refusing;
  {
    // A server that lives just for this block yields a well-formed address where nothing listens
    // any more.
    const LoopbackServer gone;
    refusing = gone.Address();
  }
  Host::Current().settings.Set("cloud_url", refusing);
  TapAction();
  EXPECT_EQ(failures, static_cast<int>(replies.size()) + 200);
  EXPECT_TRUE(ShowsText("toast_data_save_fail"));
  // Long enough for the game to save by itself again, which must go on after the failures.
  game->Wait(31);
  EXPECT_NE(Stored(0), before) << "saving stopped";
  // Exactly two errors, in this order: the eleven refused answers must not have been logged as
  // errors.
  EXPECT_THAT(log.errors,
              testing::ElementsAre(testing::HasSubstr("Timeout"), testing::HasSubstr("connect")));
  log.errors.clear();
}

TEST_F(Cloud, WithoutAnAccountTheWindowSaysSoAndSendsNothing) {
  StartGame(/*signedIn=*/false);
  Run("skip 3");
  // Goes through the real buttons and doesn't wait for requests, since none may start.
  Run("tap BtnOption\n wait 0.6\n tap btnSave\n wait 0.2");
  EXPECT_TRUE(ShowsText("toast_data_save_fail"));
  game->Wait(0.6);
  EXPECT_FALSE(game->IsOnScreen("PopupDataLoad"));
  Run("tap btnLoad\n wait 0.2");
  EXPECT_TRUE(ShowsText("toast_data_load_fail"));
  // Not even the look-up of the date may go out without a user id.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(SaveControl::Current().isStartGame);
}

}  // namespace
}  // namespace cw
