/*
 * Exercises the platform services against a simulated host: boot, preferences, analytics,
 * configuration, locale, notifications, accounts and sharing. A test prepares the host's state,
 * calls a singleton or boots the application, and steps the world where work takes time. It then
 * reads the outcome from the host, the captured log or the recording bridge. Order matters: hooks
 * and overlays go in before the call that uses them, and stored values are read back after a
 * restart.
 */
#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/data/files.h"
#include "engine/render/picture.h"
#include "engine/scene/frame_time.h"
#include "platform/account/game_center_manager.h"
#include "platform/analytics/druvans_tracker_mgr.h"
#include "platform/analytics/druvans_tracker_td.h"
#include "platform/analytics/firebase_helper.h"
#include "platform/boot/qz_app_state.h"
#include "platform/boot/tessik_rec.h"
#include "platform/local_notification.h"
#include "platform/native/qoj_native.h"
#include "platform/native/qz_core_utils.h"
#include "platform/prefs/x_player_prefs.h"
#include "platform/share/druvans_native_share.h"
#include "support/recording_bridge.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicesTest : public testing::Test {
 protected:
  // Each call makes another object with the component, so a second call in the same world creates
  // a duplicate on purpose.
  static TessikRec& Boot() { return Object::Create("boot").Add<TessikRec>(); }
  static void Run(float seconds) {
    // The last step may overshoot: the loop goes on while the time run is still below the time
    // asked for.
    for (float run = 0; run < seconds; run += Time::kFixedStep)
      World::Current().Step(Time::kFixedStep);
  }

  // Declared before the host, so it is constructed first and outlives whatever the host's
  // destructor does.
  LogCapture log;
  TestHost host;
};

TEST_F(ServicesTest, BootsOnceWithoutErrorsOrRequests) {
  int storeInits = 0;
  // Connected before the first boot, so that no call can be missed.
  TessikRec::GetHooks().initStore.Connect([&storeInits] { ++storeInits; });
  const TessikRec& first = Boot();
  // A handle, not a reference, because the duplicate is expected to be gone after the run, and the
  // handle then tests false.
  const Handle<TessikRec> second = &Boot();
  Run(3);
  EXPECT_EQ(TessikRec::Instance(), &first);
  EXPECT_FALSE(second);
  EXPECT_EQ(storeInits, 1);
  EXPECT_EQ(host->http.SentCount(), 0);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ServicesTest, CountsStartsWithANetworkAndAsksForARatingAtTheSixthAndSeventh) {
  // A start counts only with a network, and the prompt goes by the new count: 5 online becomes 6
  // and asks, while 5 offline stays 5 and does not. From 7 the count moves to 8 without a prompt,
  // and at 100 it stops rising.
  const struct {
    int before;
    bool online;
    int after;
    int prompts;
  } cases[] = {{4, true, 5, 0}, {5, false, 5, 0}, {5, true, 6, 1},
               {6, true, 7, 1}, {7, true, 8, 0},  {100, true, 100, 0}};
  for (const auto& [before, online, after, prompts] : cases) {
    RecordingBridge::Install();
    XPlayerPrefs::SetInt("APPSTART_TIMES", before);
    XPlayerPrefs::Save();
    host->device.SetReachable(online);
    // The capture spans the whole test, so prompts from earlier rounds would otherwise be counted
    // again.
    log.warnings.clear();
    Boot();
    Run(2.5f);
    // Restarting before the read shows that the count outlived the run instead of merely sitting
    // in memory.
    host.Restart();
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), after);
    EXPECT_THAT(log.warnings, Contains("Show RateApp").Times(prompts)) << before;
  }
}

TEST_F(ServicesTest, PausingAndResumingRunTheBoundActions) {
  const TessikRec& boot = Boot();
  std::string events;
  QZAppState& state = QZAppState::Instance();
  state.BindEvent_OnGameInBackgroud([&] { events += "away "; }, "test");
  state.BindEvent_OnGameIsFocused(
      [&] {
        // Unbinds the shared key from within one of its own actions. The second pause and resume
        // must then add nothing to the events.
        state.UnBindEvent("test");
        events += "back";
      },
      "test");
  // The loop variable is also the expected value: the first return leaves the ad flag false, the
  // second finds it true.
  for (const bool secondReturn : {false, true}) {
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
    EXPECT_EQ(boot.IsShownAd(), secondReturn);
  }
  EXPECT_EQ(events, "away back");
}

TEST_F(ServicesTest, OnlyEventsWithoutAListReachTheLog) {
  using namespace FirebaseHelper;
  std::vector<std::string> names;
  Reported().Connect([&](const std::string& name, const Parameters&) { names.push_back(name); });
  // Stage index 20103 contributes 003, and the joined parts end up in the event name
  // m_stage_003_layer_1.
  const auto contents =
      GetUnderbarSaparatedString(GetStageNumberStringFromStageIndex(20103), "layer", 1);
  LogEventWithParameter(LogType::STAGE, contents, Parameters{{"season", "000"}});
  LogEventWithParameter(LogType::ERRORCODE, "code", Parameter{"code", "311"});
  EXPECT_THAT(names, ElementsAre("m_stage_003_layer_1", "m_error_code"));
  // Both names are reported, but just the call with a single Parameter writes a log line; the one
  // with a Parameters list stays silent.
  EXPECT_THAT(log.infos,
              ElementsAre("LogEvent: m_error_code with Parameter: name == code, value == 311"));
}

TEST_F(ServicesTest, AnOrderIsReportedPaidOnceInItsPriceRange) {
  RecordingBridge& bridge = RecordingBridge::Install();
  // The file cannot be parsed, and Init must start a session all the same.
  host->assets.Overlay("TDConf.json", "{broken}");
  DruvansTrackerMgr::Instance().Init();
  // Taking the calls also empties the record, so the later check sees the purchase alone.
  EXPECT_THAT(bridge.TakeCalls(), Contains(R"(startSession["",""])"));

  AddonBroadcast& trackers = DruvansTrackerMgr::Instance().GetPlugin();
  trackers.RegisterAddon<DruvansTrackerTD>();
  // The price becomes 1000 hundredths, not 999, and it lands in the range 10~30 although the raw
  // price is just under 10.
  const TrackedPurchase purchase{"order", "gems", 9.995f, "CNY", "card"};
  trackers.OnRecordPurchaseRequest(purchase);
  trackers.OnRecordPurchaseSuccess(purchase);
  // Repeats the success of the same order, which must add no fourth call.
  trackers.OnRecordPurchaseSuccess(purchase);
  EXPECT_THAT(bridge.TakeCalls(), ElementsAre(HasSubstr(R"("order",1000,"CNY")"),
                                              HasSubstr("10~30"), HasSubstr("orderPaid")));
}

TEST_F(ServicesTest, DisplaySwitchesAreOnUnlessTheFileSaysOtherwise) {
  // Names one switch only; the two left out must keep their default of on.
  host->assets.Overlay("GameConf.json", R"({"ShowContact": false})");
  EXPECT_THAT(QZCoreUtils::GetGameConf(), testing::FieldsAre(true, true, false));
  host->assets.Overlay("GameConf.json", "no JSON");
  EXPECT_THAT(QZCoreUtils::GetGameConf(), testing::FieldsAre(true, true, true));
}

TEST_F(ServicesTest, TheSystemLanguageMapsToOneOfThree) {
  // An explicit script outranks the region: zh-Hans-HK gives zh, whereas zh_TW gives tw. Languages
  // other than Chinese fall back to en, as does the bare C locale.
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN", "zh"}, {"zh_TW", "tw"}, {"zh-Hans-HK", "zh"}, {"ja_JP", "en"}, {"C", "en"}};
  for (const auto& [locale, code] : cases) {
    host->device.SetLocale(locale);
    EXPECT_EQ(QojNative::getLocaleCode(), code);
  }
}

TEST_F(ServicesTest, NotificationsWaitWholeSecondsAndAreClearedTogether) {
  // The fraction is cut, not rounded: 59.9 seconds become 59.
  LocalNotification::CallNotification(70002, 59.9, "Chest", "ready");
  EXPECT_EQ(host->notifications.Pending().at(0).due, host->clock.UtcNow().AddSeconds(59));
  LocalNotification::ClearNotification();
  EXPECT_THAT(host->notifications.Pending(), IsEmpty());
}

TEST_F(ServicesTest, OnlyARealAccountIdIsValid) {
  // Reports itself logged in every time, so the id alone decides the result.
  struct Account : GameServices {
    explicit Account(std::string id) : id(std::move(id)) {}
    bool IsLoggedIn() const override { return true; }
    std::string UserId() const override { return id; }
    std::string id;
  };
  GameCenterManager& account = GameCenterManager::Instance();
  EXPECT_FALSE(account.IsValidateID());
  // The first three are placeholders for a missing id and must be refused even while logged in.
  for (const std::string id : {"", "-", "UnknownID", "baker"}) {
    account.SetServices(std::make_unique<Account>(id));
    EXPECT_EQ(account.IsValidateID(), id == "baker");
  }
}

TEST_F(ServicesTest, SharingWithoutAPictureTakesAScreenshot) {
  DruvansNativeShare::Instance().ShareTexture("Cakes", "Look!", "https://example.org", nullptr);
  // Gives the world time to take the screenshot and pass it on before the results are read.
  Run(1);
  EXPECT_THAT(host->device.SharedTexts(), ElementsAre("【Cakes】\nLook! https://example.org"));
  const auto file = ReadFile(host->FilesDirectory() + "/datas/screencapture.jpg");
  // A missing file turns into empty bytes, and the assertion below stops the test before a null
  // picture is dereferenced.
  const PicturePtr picture = Picture::FromBytes(file.value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), Screen::Current().Size());
}

}  // namespace
}  // namespace cw
