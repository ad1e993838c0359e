#include <gtest/gtest.h>

#include <string_view>

#include "engine/widgets/progress_bar.h"
#include "events/entry/popup_enter_event.h"
#include "mainscreen/hub/notice_toast_message.h"
#include "state/me.h"
#include "support/hub_fixture.h"
#include "tables/events/event_period_info.h"

namespace cw {
namespace {

/// Running on the test host's first day.
constexpr int kEvent = 7;

class EventWindowTest : public HubFixture {
 protected:
  bool WindowShows(std::string_view name) const {
    const Object* part = hub.eventPopup->Owner().FindDescendant(name);
    return part != nullptr && part->IsActiveInHierarchy();
  }

  void TapOn(std::string_view name) {
    Tap(hub.eventPopup->Owner().FindDescendant(name)->ScreenRect().Center() - kScreenSize / 2);
  }

  const EventPeriodRow& Period() const { return *Metadata::EventPeriod().GetInfo(kEvent); }
};

TEST_F(EventWindowTest, AtTheInstantOfTheEndItWaitsThenHoldsThePlayerAtTheExchange) {
  hub.OpenEventEnterPopup(kEvent);
  Wait(0.5f);
  ASSERT_TRUE(hub.eventPopup && WindowShows("button"));

  // Exactly at its end the event is neither running nor over.
  host->clock.SetUtcNow(DateTime(Period().eEnd));
  Wait(1.5f);
  EXPECT_EQ(Count<NoticeToastMessage>(Search::All), 0);
  EXPECT_TRUE(WindowShows("button"));

  host->clock.Advance(1);
  Wait(3);
  EXPECT_EQ(Count<NoticeToastMessage>(Search::All), 1);
  EXPECT_FALSE(WindowShows("button"));
  EXPECT_TRUE(WindowShows("exchangeButton"));

  TapOn("btnClose");
  Input::Current().PressBack();
  Wait(1);
  ASSERT_TRUE(hub.eventPopup);

  TapOn("exchangeButton");
  Wait(1);
  EXPECT_FALSE(hub.eventPopup);
  EXPECT_TRUE(Me::GetHomeType(kEvent).eventData.isCloseExChange);
}

TEST_F(EventWindowTest, OpensOnlyForAnAnnouncedOrRunningEventAndCountsDownToItsEnd) {
  host->clock.SetUtcNow(DateTime(Period().eEnd + 1));
  hub.OpenEventEnterPopup(kEvent);
  Wait(0.5f);
  EXPECT_FALSE(hub.eventPopup);

  host->clock.SetUtcNow(DateTime(Period().eStart + (Period().eEnd - Period().eStart) / 4));
  hub.OpenEventEnterPopup(kEvent);
  Wait(0.5f);
  ASSERT_TRUE(hub.eventPopup);
  const auto& bar = *hub.eventPopup->Owner().FindDescendant("sliderTime")->Get<ProgressBar>();
  EXPECT_NEAR(bar.Value(), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace cw
