/*
 * Checks the panel of recommended games from fetching its list to closing itself. The panel asks a
 * local server for the list, then fetches a picture for each item, sizes the buttons by the
 * pictures and closes after a countdown. However it ends, the close action must run exactly once,
 * which `closes` counts. Requests and frames depend on each other, so tests alternate them through
 * `Settle` before looking at the panel.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/render/bitmap.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "platform/recommend/g_view_button.h"
#include "platform/recommend/simple_webview.h"
#include "support/loopback_server.h"
#include "support/recording_bridge.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RecommendTest : public testing::Test {
 protected:
  // The address must be set before a panel opens, since the list is requested from it straight
  // away. Both members exist by the time this body runs.
  RecommendTest() { host->settings.Set("list_service_url", server.Address()); }

  static void Run(float seconds) {
    // Many small steps instead of one long frame, so that timers and animations pass through the
    // moments in between.
    for (float run = 0; run < seconds; run += Time::kFixedStep) {
      World::Current().Step(Time::kFixedStep);
    }
  }

  /// Lets the requests end, and the frames after them run.
  static void Settle() {
    // Two rounds are needed: the frames after the list arrives send out the picture requests, and
    // the second round completes those.
    FinishRequests();
    Run(0.1f);
    FinishRequests();
    Run(0.1f);
  }

  // Goes through a file because the bitmap saves itself to disk; the bytes read back become the
  // server's reply.
  std::string Png(int width, int height) {
    const std::filesystem::path file = host->FilesDirectory() + "/picture.png";
    EXPECT_TRUE(Bitmap(width, height).SavePng(file));
    return ReadFile(file).value();
  }

  /// Opens the panel on a list of the given pictures, as `Link` and `Image` pairs.
  void Open(const std::string& list) {
    server.ReplyTo("/ads/", {.body = list});
    SimpleWebview::ShowWebviewInformation("org.cakeworks.game", "tessik8", RuntimePlatform::Android,
                                          [this] { ++closes; });
    Settle();
  }

  // Searches afresh on each call and gives null once the panel is gone, so its result shouldn't be
  // kept across frames.
  static SimpleWebview* Panel() { return World::Current().Find<SimpleWebview>(); }

  LogCapture log;
  TestHost host;
  LoopbackServer server;
  int closes = 0;
};

TEST_F(RecommendTest, ThePicturesShowAtTheirWidthAndThePanelClosesItselfOnce) {
  server.ReplyTo("/wide.png", {.body = Png(400, 300)});
  server.ReplyTo("/thin.png", {.body = Png(1000, 333)});
  // A missing picture leaves its button inactive and doesn't disturb its neighbours.
  server.ReplyTo("/gone.png", {.status = 404});
  Open(Format(R"({{"Items":[{{"Link":"https://a","Image":"{0}/wide.png"}},)"
              R"({{"Link":"https://b","Image":"{0}/gone.png"}},)"
              R"({{"Link":"https://c","Image":"{0}/thin.png"}}]}})",
              server.Address()));

  EXPECT_EQ(server.Requests().at(0).target,
            "/ads/?p=android&b=org.cakeworks.game&f=json&v=2&c=tessik8");
  ASSERT_NE(Panel(), nullptr);
  std::vector<Vec2> shown;
  // A hidden button is recorded with size zero, which keeps the positions in the list aligned with
  // the items.
  for (const auto& button : Panel()->ViewButtons()) {
    shown.push_back(button->Owner().IsActiveSelf() ? button->Owner().Size() : Vec2{});
  }
  // Pictures are brought to a width of 800 in proportion: 400x300 doubles to 800x600, and 1000x333
  // becomes 800x266, with the fraction of 266.4 dropped.
  EXPECT_THAT(shown, ElementsAre(Vec2{800, 600}, Vec2{}, Vec2{800, 266}));

  // The list came before the frames of `Settle`: 6.2 s from it the countdown has run out.
  Run(5.8f);
  // `Settle` has already used 0.2 seconds, so this is about 6.0 seconds after the list, just short
  // of the end. The next 0.3 go past it.
  EXPECT_NE(Panel(), nullptr);
  EXPECT_EQ(closes, 0);
  Run(0.3f);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(closes, 1);
  log.warnings.clear();
}

TEST_F(RecommendTest, EveryUnusableListClosesThePanelAtOnce) {
  // Switched off by configuration, the panel must report its closing within the call itself,
  // without creating its holder or sending a request.
  host->assets.Overlay("GameConf.json", R"({"ShowTessikAd":false})");
  SimpleWebview::ShowWebviewInformation("b", "c", RuntimePlatform::IOS, [this] { ++closes; });
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(World::Current().FindObject(SimpleWebview::kHolderName), nullptr);
  EXPECT_TRUE(server.Requests().empty());
  host->assets.Overlay("GameConf.json", "{}");

  const LoopbackServer::Reply replies[] = {
      {.status = 500, .body = R"({"Items":[{"Link":"https://a","Image":"x"}]})"},
      {.body = "<html></html>"},
      {.body = "{oops}"},
      {.body = R"({"Items":[]})"},
  };
  for (const auto& reply : replies) {
    server.ReplyTo("/ads/", reply);
    closes = 0;
    SimpleWebview::ShowWebviewInformation("b", "c", RuntimePlatform::IOS, [this] { ++closes; });
    Settle();
    EXPECT_EQ(closes, 1) << reply.body;
    EXPECT_EQ(Panel(), nullptr) << reply.body;
  }
  // The first request comes from the loop, which also confirms that nothing was sent while the
  // panel was switched off.
  EXPECT_THAT(server.Requests().at(0).target, HasSubstr("/ads/?p=ios&"));
  log.errors.clear();
}

TEST_F(RecommendTest, AnItemOpensTheListedSchemesOnceForQuickTaps) {
  RecordingBridge& bridge = RecordingBridge::Install();
  server.ReplyTo("/p.png", {.body = Png(8, 4)});
  Open(Format(R"({{"Items":[{{"Link":"HTTPS://Shop/Game","Image":"{0}/p.png"}},)"
              R"({{"Link":"ftp://files","Image":"{0}/p.png"}}]}})",
              server.Address()));
  Run(0.3f);
  // Discards what was recorded while the panel opened, so only the taps are compared.
  bridge.TakeCalls();
  GViewButton& web = *Panel()->ViewButtons().at(0);
  GViewButton& ftp = *Panel()->ViewButtons().at(1);
  // Three taps on `web` come at 0, 0.3 and 0.6 seconds. The middle one falls too soon after the
  // first and is ignored, and it doesn't prolong the wait, so the last one opens the link again.
  // The ftp item opens nothing at any time.
  web.Owner().Get<Button>()->onClick.Emit();
  Run(0.3f);
  web.OnClick();
  ftp.OnClick();
  Run(0.3f);
  web.OnClick();
  EXPECT_THAT(bridge.TakeCalls(), ElementsAre(R"(OpenHpLink["HTTPS://Shop/Game"])",
                                              R"(OpenHpLink["HTTPS://Shop/Game"])"));
  EXPECT_THAT(host->device.OpenedLinks(), ElementsAre("HTTPS://Shop/Game", "HTTPS://Shop/Game"));

  SimpleWebview* panel = Panel();
  panel->OnCloseButton_Clicked();
  // The second click arrives before the panel is gone and must not run the close action again.
  panel->OnCloseButton_Clicked();
  Run(0.1f);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Panel(), nullptr);

  // Store and app schemes count as openable beside the web ones. The item above shows that
  // capitals in the scheme make no difference.
  for (const char* link : {"market://details", "itms-apps://x", "weixin://y", "http://z"}) {
    EXPECT_TRUE(GViewButton::IsOpenableLink(link)) << link;
  }
  // Local files, scripts, intents and an empty link are refused, whatever the list says.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "", "intent://x"}) {
    EXPECT_FALSE(GViewButton::IsOpenableLink(link)) << link;
  }
}

TEST(RecommendTexts, TheTitleFollowsTheSystemLanguage) {
  // Chinese is split by region: Taiwan gets the traditional characters, while the bare language
  // code gets the simplified ones. A language without texts of its own, such as French, falls back
  // to English.
  EXPECT_EQ(SimpleWebview::TextsOfLocale("zh_CN").close, "关闭");
  EXPECT_EQ(SimpleWebview::TextsOfLocale("zh").title, "游戏推荐");
  EXPECT_EQ(SimpleWebview::TextsOfLocale("zh_TW").close, "關閉");
  EXPECT_EQ(SimpleWebview::TextsOfLocale("ja_JP").title, "おすすめ人気ゲーム");
  EXPECT_EQ(SimpleWebview::TextsOfLocale("fr_FR").title, "Recommended\nGames");
}

}  // namespace
}  // namespace cw
