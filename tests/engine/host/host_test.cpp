/*
 * Opens hosts on temporary folders and checks their startup errors, their restart and the services
 * they own, then Device and Random by themselves. Time is moved by hand through the host's clock,
 * so notifications need no waiting. The HTTP tests talk to a loopback server, and their requests
 * complete when FinishRequests is called, not inside Send.
 */
#include "engine/host/host.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/per_run.h"
#include "support/loopback_server.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Opens a host that has to fail and returns the reason. An opening that succeeds marks the test as
// failed but does not stop it.
std::string ErrorOfOpening(const std::string& dataFolder, std::vector<std::string> settings = {}) {
  std::string error;
  EXPECT_FALSE(Host::Open({dataFolder, CAKEWORKS_TEST_ASSETS, std::move(settings)}, error));
  return error;
}

TEST(Host, KeepsASecondCopyOutOfItsDataFolder) {
  TestHost host;
  // The first host is still open and holds the folder, so a second one must be turned away,
  // leaving no file behind.
  EXPECT_THAT(ErrorOfOpening(host->FilesDirectory()), HasSubstr("another copy"));
  EXPECT_TRUE(std::filesystem::is_empty(host->FilesDirectory()));
}

TEST(Host, RefusesBadSettingsAndAnUnreadableSave) {
  const TempFolder folder;
  EXPECT_THAT(ErrorOfOpening(folder.Path(), {"colour=red"}), HasSubstr("unknown setting"));
  EXPECT_THAT(ErrorOfOpening(folder.Path(), {"development=2"}), HasSubstr("true or false"));
  EXPECT_THAT(ErrorOfOpening(folder.Path(), {"development"}), HasSubstr("KEY=VALUE"));
  const LogCapture log;
  // A folder in the place of the database cannot be read as one. Opening must then fail, not go on
  // with an empty save.
  std::filesystem::create_directory(folder.Path() + "/prefs.db");
  EXPECT_THAT(ErrorOfOpening(folder.Path()), HasSubstr("cannot read the saved game"));
}

TEST(Host, ARestartKeepsThePreferencesAndNothingElse) {
  TestHost host({"development=true"});
  host->preferences.SetInt("kept", 1);
  PerRun<int>() = 1;
  // Compared with the draw after the restart: the two are equal because the random sequence starts
  // over.
  const auto drawn = host->random.Bits();
  host.Restart(60);
  EXPECT_EQ(host->preferences.GetInt("kept"), 1);
  EXPECT_EQ(PerRun<int>(), 0);
  EXPECT_EQ(host->random.Bits(), drawn);
  // The 60 passed to Restart are seconds, which take the clock from 12:00 to 12:01.
  EXPECT_EQ(host->clock.UtcNow(), DateTime(2025, 3, 5, 12, 1));
  EXPECT_TRUE(host->IsDevelopment());
}

TEST(Host, ShowsADueNotificationOnlyToAPlayerWhoIsAway) {
  TestHost host;
  host->notifications.Add("1", "Replaced", "", 5);
  // The same id replaces the earlier entry, and a delay of 0 adds nothing, so "1" and "2" remain.
  host->notifications.Add("1", "Chest", "ready", 20);
  host->notifications.Add("2", "Seen already", "", 5);
  host->notifications.Add("3", "Dropped", "", 0);
  EXPECT_EQ(host->notifications.Pending().size(), 2);
  host->clock.Advance(10);
  // At 10 seconds "2" is due, but the player is in the game, so it is used up without being shown.
  // At 20 seconds "1" is due during a pause and appears.
  host->Poll(/*paused=*/false);
  host->clock.Advance(10);
  host->Poll(/*paused=*/true);
  EXPECT_THAT(host->device.ShownNotifications(), ElementsAre("Chest: ready"));
}

TEST(Device, OpensWebAddressesOnly) {
  const LogCapture log;
  Device device;
  for (const char* url : {"file:///etc/passwd", "--help", "/tos.html", "https://example.org",
                          "HTTP://Example.org/A", "https", "javascript:http://x"}) {
    device.OpenLink(url);
  }
  EXPECT_THAT(device.OpenedLinks(), ElementsAre("https://example.org", "HTTP://Example.org/A"));
}

TEST(Random, IntegersLeaveOutTheUpperBound) {
  Random random(7);
  std::set<int> seen;
  // 200 draws among three values all but surely meet each one, and the fixed seed makes the
  // outcome the same in every run.
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(HttpClient, PostsJsonAndCompletesInALaterPoll) {
  LoopbackServer server;
  server.ReplyWith({.body = "pong"});
  TestHost host;
  std::string answer;
  const auto response = host->http.Send(HttpRequest::PostJson(server.Address() + "/v", "{}"),
                                        [&](const HttpResponse& done) { answer = done.body; });
  // Nothing has polled since Send, so even a quick answer cannot have been taken in yet.
  EXPECT_FALSE(response->IsDone());
  FinishRequests();
  EXPECT_TRUE(response->IsSuccess());
  EXPECT_EQ(answer, "pong");
  EXPECT_THAT(server.Requests(),
              ElementsAre(testing::FieldsAre("POST", "/v", "application/json", "{}")));
}

TEST(HttpClient, TellsTheFailuresApart) {
  LoopbackServer server;
  TestHost host;
  server.ReplyWith({.status = 500});
  const auto refusal = host->http.Send(HttpRequest::Get(server.Address()));
  const auto localFile = host->http.Send(HttpRequest::Get("file:///etc/passwd"));
  const auto aborted = host->http.Send(HttpRequest::Get(server.Address()));
  host->http.Abort(*aborted);
  FinishRequests();
  // Status 500 is still an answer from the server: no success, but no network error either.
  EXPECT_FALSE(refusal->IsSuccess() || refusal->IsNetworkError());
  EXPECT_EQ(localFile->state, HttpState::Error);
  EXPECT_EQ(aborted->state, HttpState::Aborted);

  // The answer takes 1.5 seconds and the request allows 0.5, so it must end as timed out, a state
  // apart from Error.
  server.ReplyWith({.delay = std::chrono::milliseconds(1500)});
  const auto slow = host->http.Send(HttpRequest::Get(server.Address(), 0.5f));
  FinishRequests();
  EXPECT_EQ(slow->state, HttpState::TimedOut);
}

}  // namespace
}  // namespace cw
