/*
 * Checks how the event bus registers, calls and drops listeners, also while a Send is under way.
 * Each Ear adds its letter to one shared string, so the text shows who was called and in what
 * order.
 */
#include "core/game_event_mgr.h"

#include <gmock/gmock.h>

#include "engine/base/signal.h"
#include "support/test_host.h"

namespace cw {
namespace {

constexpr auto kKey = TGlobalEvents::PAUSE_GAME;
constexpr auto kLayer = TEventLayer::AUDIO_EVT;

struct Ear : Tracked {
  Ear(char name, std::string& heard) : name(name), heard(heard) {}

  OnEvent Listener() { return {this, &Ear::Hear}; }
  void Hear(int key, EventParams /*param*/) {
    heard += name;
    busKey = key;
    // Runs after the letter is noted, so an ear that removes itself is still heard.
    if (reaction) reaction();
  }

  char name;
  std::string& heard;
  int busKey = 0;
  Action reaction;
};

class EventBusTest : public testing::Test {
 protected:
  TestHost host;
  LogCapture log;
  GameEventMgr& bus = GameEventMgr::Instance();
  std::string heard;
  // Declared after heard, because each ear keeps a reference to it.
  Ear a{'a', heard}, b{'b', heard}, c{'c', heard}, d{'d', heard};
};

TEST_F(EventBusTest, CallsEachListenerOfTheKeyAndLayerOnce) {
  EXPECT_FALSE(bus.Send(kKey, kLayer));
  EXPECT_TRUE(bus.Subscribe(kKey, a.Listener(), kLayer));
  EXPECT_FALSE(bus.Subscribe(kKey, a.Listener(), kLayer));
  EXPECT_TRUE(bus.Subscribe(kKey, b.Listener(), TEventLayer::UI_EVT));
  EXPECT_TRUE(bus.Subscribe(65536, c.Listener(), kLayer));
  // The highest key accepted is 65536; the same listener is refused for 65537.
  EXPECT_FALSE(bus.Subscribe(65537, c.Listener(), kLayer));
  bus.Send(kKey, kLayer);
  EXPECT_EQ(heard, "a");
  EXPECT_EQ(a.busKey, 132072);

  bus.Unsubscribe(kKey, a.Listener(), kLayer);
  // A key that has lost its last listener still counts as known, so Send returns true until
  // CleanUp clears the layer.
  EXPECT_TRUE(bus.Send(kKey, kLayer));
  bus.CleanUp(kLayer);
  EXPECT_FALSE(bus.Send(65536, kLayer));
  EXPECT_TRUE(bus.Send(kKey, TEventLayer::UI_EVT));
}

TEST_F(EventBusTest, AWalkSkipsTheRemovedAndTheDeadAndReachesTheAdded) {
  for (Ear* ear : {&a, &b, &c}) bus.Subscribe(kKey, ear->Listener(), kLayer);
  // This ear dies at the end of the statement while its subscription stays behind; no 'x' may be
  // heard.
  bus.Subscribe(kKey, Ear('x', heard).Listener(), kLayer);
  a.reaction = [this] {
    bus.Unsubscribe(kKey, a.Listener(), kLayer);
    bus.Unsubscribe(kKey, b.Listener(), kLayer);
  };
  c.reaction = [this] { bus.Subscribe(kKey, d.Listener(), kLayer); };
  d.reaction = [this] { bus.CleanUpAll(); };
  bus.Send(kKey, kLayer);
  // a removes itself and b, so b is skipped. c adds d, which the same walk still reaches, and d
  // empties the bus while it is being walked.
  EXPECT_EQ(heard, "acd");
}

}  // namespace
}  // namespace cw
