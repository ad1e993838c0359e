/*
 * Checks the requests sent at startup: a local server stands in for the version address and
 * answers with a refusal, and without any configured address nothing may be sent.
 */
#include <gmock/gmock.h>

#include "app/main_root.h"
#include "support/journey.h"
#include "support/loopback_server.h"

namespace cw {
namespace {

TEST_F(Journey, TheVersionCheckPostsTheVersionAndARefusalIsKept) {
  LoopbackServer server;
  server.ReplyWith({.body = R"({"result":0})"});
  Start({"version_url=" + server.Address() + "/version"});
  ASSERT_TRUE(game->RunUntil([&server] { return !server.Requests().empty(); }, 10));
  // The request's arrival does not mean that its reply has been handled, and the last check
  // depends on that reply.
  FinishRequests();

  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/version");
  EXPECT_EQ(request.contentType, "application/json");
  EXPECT_EQ(request.body, R"({"version":")" + Host::Version() + R"("})");
  EXPECT_FALSE(Main::Instance()->PossibleStartVersion());
}

TEST_F(Journey, WithoutAddressesNothingLeavesTheMachine) {
  Start();
  Run("wait 5");
  EXPECT_EQ(Host::Current().http.SentCount(), 0);
}

}  // namespace
}  // namespace cw
