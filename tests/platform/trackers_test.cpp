/*
 * Checks how analytics calls fan out from a broadcaster to its add-ons, and how one tracker words
 * its ad events. The listening add-ons write to one static journal, so the order of calls across
 * add-ons can be compared in a single list. The tracker's events are read from the recording
 * bridge instead.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/analytics/addon_broadcast.h"
#include "platform/analytics/druvans_tracker_td.h"
#include "support/recording_bridge.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;

/// Notes what it hears in a journal that the test keeps.
class Listening : public DruvansTrackerTemplate {
 public:
  // The broadcaster creates its add-ons itself, so the test reaches what they heard through the
  // static journal.
  Listening() : journal(Journal()) {}
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> calls;
    return calls;
  }
  std::string GetChannelID() const override { return "listening"; }
  void OnRecordAdEvent(ADAnalyticsType /*adType*/, bool isSuccess) override {
    journal.push_back(Name() + (isSuccess ? " shown" : " failed"));
  }
  void OnRecordPurchaseFail(const std::string& orderId, const std::string&) override {
    journal.push_back(Name() + " " + orderId);
  }
  // Virtual so that a derived add-on can reuse the handlers and still sign its entries with its
  // own name.
  virtual std::string Name() const { return "listening"; }

 private:
  std::vector<std::string>& journal;
};

class Overhearing : public Listening {
 public:
  std::string Name() const override { return "overhearing"; }
};

TEST(Trackers, EachTypeOfAddOnHearsEveryCallOnceInTheOrderItCame) {
  // The journal lives as long as the process and may hold entries from an earlier run of the test.
  Listening::Journal().clear();
  AddonBroadcast broadcast;
  EXPECT_EQ(broadcast.GetChannelID(), "tessik8");
  broadcast.RegisterAddon<Listening>();
  broadcast.RegisterAddon<Overhearing>();
  // A type already registered is not added again, so each call leaves one "listening" entry, not
  // two.
  broadcast.RegisterAddon<Listening>();
  broadcast.OnRecordAdEvent(ADAnalyticsType::VIDEO, true);
  broadcast.OnRecordPurchaseFail("order-1", "gems");
  EXPECT_THAT(Listening::Journal(), ElementsAre("listening shown", "overhearing shown",
                                                "listening order-1", "overhearing order-1"));
  // With add-ons present the channel comes from them; before, the broadcaster gave its own
  // default.
  EXPECT_EQ(broadcast.GetChannelID(), "listening");
}

TEST(Trackers, AFailedVideoIsCountedAsAFailureOfItsOwn) {
  TestHost host;
  RecordingBridge& bridge = RecordingBridge::Install();
  DruvansTrackerTD tracker;
  tracker.OnRecordAdEvent(ADAnalyticsType::VIDEO, false);
  tracker.OnRecordAdEvent(ADAnalyticsType::BANNER, false);
  // A failed video gets a key of its own with the value 1, while a failed banner keeps the success
  // key with the value 0.
  EXPECT_THAT(bridge.TakeCalls(),
              ElementsAre(R"(trackEvent["adevent","video",{"ad_video_show_fail":1}])",
                          R"(trackEvent["adevent","banner",{"ad_banner_show_success":0}])"));
  EXPECT_EQ(tracker.GetChannelID(), "tessik8");
}

}  // namespace
}  // namespace cw
