/*
 * Checks the ad manager with and without an ad library behind it, the pause it puts on time and
 * sound, and the settings and lists it fetches. With the library in use, calls to the native side
 * are recorded by a bridge and its answers are imitated with `SendNativeMessage`. Fetches go to a
 * local server and are complete only after `FinishRequests`.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/frame_time.h"
#include "platform/ads/druvans_ad_mgr.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/ads/qzadsdk.h"
#include "platform/boot/sound_pause_components.h"
#include "platform/prefs/x_player_prefs.h"
#include "platform/recommend/tessik_ad_adc.h"
#include "support/loopback_server.h"
#include "support/recording_bridge.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;

class AdsTest : public testing::Test {
 protected:
  static GameAdManager& Ads() { return GameAdManager::Instance(); }

  // Returns the actions in the order they ran, so "reward coin" also says that the reward comes
  // before the coin. The coin handler refers to the local string and must be cleared before the
  // function returns.
  static std::string WatchVideo() {
    std::string events;
    GameAdManager::AdCoinEarned().Set([&events] { events += " coin"; });
    Ads().ShowVideo([&events] { events += "reward"; }, [&events] { events += "failure"; });
    GameAdManager::AdCoinEarned().Clear();
    return events;
  }

  RecordingBridge& UseAdLibrary() {
    // The presence of this configuration is what makes the manager use the library; tests that
    // don't call this run without one.
    host->assets.Overlay("QZAdConfigData.json", "{}");
    return RecordingBridge::Install();
  }

  // Declared before the host, so it captures from the host's start until after its end.
  LogCapture log;
  TestHost host;
};

TEST_F(AdsTest, AVideoPaysAtOnceAndEarnsACoinUntilAdsAreRemoved) {
  Ads().Init();
  EXPECT_EQ(WatchVideo(), "reward coin");
  Ads().SetAdRemove(true);
  // The removal has to survive a restart. The video still pays its reward then, but no longer a
  // coin.
  host.Restart();
  Ads().Init();
  EXPECT_EQ(WatchVideo(), "reward");
}

TEST_F(AdsTest, TheIntervalTestPassesOnceEachMinute) {
  // Exactly 60 seconds aren't enough, 61 are. Passing the test starts the interval again, so the
  // second question fails.
  World::Current().Step(60);
  EXPECT_FALSE(Ads().CheckInterstitialTime());
  World::Current().Step(1);
  EXPECT_TRUE(Ads().CheckInterstitialTime());
  EXPECT_FALSE(Ads().CheckInterstitialTime());
}

TEST_F(AdsTest, TheLibraryStartsOnceAndAnInterstitialCountsWhenItCloses) {
  RecordingBridge& bridge = UseAdLibrary();
  Ads().Init();
  Ads().ReportCustomEvent("entry");
  Ads().ShowInterstitial();
  EXPECT_THAT(bridge.TakeCalls(),
              ElementsAre("initialize[]", "setBannerLayoutGravity[87]",
                          R"(reportCustomEvent["entry",""])", "showInterstitialAd[]"));
  // The interstitial is tracked by this callback and not by the call that shows it. `TakeCalls`
  // has emptied the record, so the next list holds only what follows.
  SendNativeMessage(QZADSDK::kObjectName, "onADCloseCallback");
  EXPECT_EQ(WatchVideo(), "reward coin");
  EXPECT_THAT(bridge.TakeCalls(),
              ElementsAre(R"(trackEvent["adevent","inst",{"ad_inst_show_success":1}])",
                          R"(trackEvent["adevent","video",{"ad_video_show_success":1}])"));
}

TEST_F(AdsTest, AFullScreenAdHoldsTimeAndSoundHoweverOftenItAsks) {
  UseAdLibrary();
  Ads().Init();
  Object& speaker = Object::Create("speaker");
  auto& music = speaker.Add<AudioSource>();
  // The null entry must be skipped when the sources are paused.
  speaker.Add<SoundPauseComponents>().CAudiosources = {&music, nullptr};
  // A scale other than 1 shows that the former value comes back. If the second pause stored the
  // scale again, it would store 0, and time would stay stopped afterwards.
  Time::SetScale(3);

  SendNativeMessage(DruvansAdMgr::kObjectName, "SEND_GAME_PAUSE");
  SendNativeMessage(DruvansAdMgr::kObjectName, "SEND_GAME_PAUSE");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(music.Pitch(), 0);
  SendNativeMessage(DruvansAdMgr::kObjectName, "SEND_GAME_LIVE");
  EXPECT_EQ(Time::Scale(), 3);
  EXPECT_EQ(music.Pitch(), 1);
}

TEST_F(AdsTest, TheFetchedConfigurationChangesOnlyWhatItNamesSoundly) {
  LoopbackServer server;
  host->settings.Set("list_service_url", server.Address());
  // The ampersand must arrive encoded as %26, or it would cut the query's parameter in two.
  host->settings.Set("bundle_id", "a&b");
  // The trailing line break and comma must not spoil the reply. The rate "7" is taken, while
  // "soon" is no number and leaves no stored value.
  server.ReplyWith({.body = "{\"cfg_show_rate\":\"7\",\"inst_interval\":\"soon\"}\n,"});
  Ads().Init();
  FinishRequests();
  EXPECT_EQ(server.Requests().at(0).target, "/ads/?p=android&b=a%26b&f=json&c=tessik8");
  EXPECT_EQ(Ads().InstCounter(), 7);
  EXPECT_FALSE(XPlayerPrefs::HasKey("inst_interval"));

  // A reply that doesn't name the rate leaves the earlier 7 in place.
  server.ReplyWith({.body = R"({"inst_interval":"90"})"});
  Ads().FetchAdConfig();
  FinishRequests();
  EXPECT_EQ(Ads().InstCounter(), 7);
  EXPECT_EQ(XPlayerPrefs::GetInt("inst_interval"), 90);
}

TEST_F(AdsTest, EveryBadReplyEndsInTheFailureAction) {
  LoopbackServer server;
  host->settings.Set("list_service_url", server.Address());
  // A server error, a space before the brace, broken JSON and an empty body. None of them is a
  // picture either, so both fetches have to fail, once each.
  const LoopbackServer::Reply replies[] = {{500, "{}"}, {200, " {}"}, {200, "{oops}"}, {200, ""}};
  for (const auto& reply : replies) {
    server.ReplyWith(reply);
    int failures = 0;
    const auto fail = [&failures](const std::string&) { ++failures; };
    TessikAdAdc::FetchTessikAdcInfo(
        "b", "c", [](const WebAdInfo&) { ADD_FAILURE(); }, fail);
    TessikAdAdc::HTTPFetchTexture(
        {}, server.Address(), [](const auto&, auto) { ADD_FAILURE(); }, fail);
    FinishRequests();
    EXPECT_EQ(failures, 2) << reply.body;
  }
}

TEST(ListParser, ReadsLinkedPicturesFromAPage) {
  const auto info = TessikAdMsgParser::ParseHtml(
      "<a href=\"x\">text</a><a id=\"1\" href=\"https://g\">\n<img src=\"/g.png\"></a><a ", "site");
  EXPECT_THAT(info.Items, ElementsAre(WebAdInfo::AdItem{"https://g", "site/g.png"}));
}

}  // namespace
}  // namespace cw
