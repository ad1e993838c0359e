/*
 * Drives the event popups through the real hub: the entry window, the point window with its pass,
 * and the card popup. Tests set the host's clock or the player's points, open a popup through the
 * hub, wait for it to settle, and then read named parts or tap them. What a player sees is judged
 * by whether a part is active in the hierarchy and where its rectangle lies on the screen.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/base/screen.h"
#include "engine/data/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "events/entry/popup_enter_event.h"
#include "events/entry/popup_legend_card.h"
#include "events/points/popup_use_event_point.h"
#include "mainscreen/hub/notice_toast_message.h"
#include "state/me.h"
#include "support/hub_fixture.h"
#include "tables/cards/card_info.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_pass_info.h"

namespace cw {
namespace {

/// Running on the test host's first day.
constexpr int kEvent = 7;

class EventWindowTest : public HubFixture {
 protected:
  // A part counts as shown only if it exists and neither it nor a parent is switched off. The
  // popup itself is not checked here, so it must be open when this is called.
  bool WindowShows(std::string_view name) const {
    const Object* part = hub.eventPopup->Owner().FindDescendant(name);
    return part != nullptr && part->IsActiveInHierarchy();
  }

  // Tap takes a point measured from the middle of the screen, so half the screen size is
  // subtracted: on a screen 1000 wide, a part centred at x = 600 is tapped at x = 100.
  void TapOn(std::string_view name) {
    Tap(hub.eventPopup->Owner().FindDescendant(name)->ScreenRect().Center() -
        Screen::Current().Size() / 2);
  }

  const EventPeriodRow& Period() const { return *Metadata::EventPeriod().GetInfo(kEvent); }
};

TEST_F(EventWindowTest, AtTheInstantOfTheEndItWaitsThenHoldsThePlayerAtTheExchange) {
  hub.OpenEventEnterPopup(kEvent);
  Wait(0.5f);
  ASSERT_TRUE(hub.eventPopup && WindowShows("button"));
  EXPECT_TRUE(WindowShows("btnClose"));

  // Exactly at its end the event is neither running nor over.
  host->clock.SetUtcNow(DateTime(Period().eEnd));
  Wait(1.5f);
  EXPECT_EQ(Count<NoticeToastMessage>(Search::All), 0);
  EXPECT_TRUE(WindowShows("button"));

  // One second past the end is enough for the window to change: a single notice appears and the
  // enter button gives way to the exchange button.
  host->clock.Advance(1);
  Wait(3);
  EXPECT_EQ(Count<NoticeToastMessage>(Search::All), 1);
  EXPECT_FALSE(WindowShows("button"));
  EXPECT_TRUE(WindowShows("exchangeButton"));

  // Until the exchange, there is no way out: no X, and the back key does nothing.
  EXPECT_FALSE(WindowShows("btnClose"));
  Input::Current().PressBack();
  Wait(1);
  ASSERT_TRUE(hub.eventPopup);

  TapOn("exchangeButton");
  Wait(1);
  // The exchange is what releases the player: it closes the window and marks the event's record as
  // exchanged.
  EXPECT_FALSE(hub.eventPopup);
  EXPECT_TRUE(Me::GetHomeType(kEvent).eventData.isCloseExChange);
}

TEST_F(EventWindowTest, OpensOnlyForAnAnnouncedOrRunningEventAndCountsDownToItsEnd) {
  host->clock.SetUtcNow(DateTime(Period().eEnd + 1));
  hub.OpenEventEnterPopup(kEvent);
  Wait(0.5f);
  EXPECT_FALSE(hub.eventPopup);

  // A quarter of the event's time has passed, and the bar shows the share that is left, hence 0.75
  // and not 0.25.
  host->clock.SetUtcNow(DateTime(Period().eStart + (Period().eEnd - Period().eStart) / 4));
  hub.OpenEventEnterPopup(kEvent);
  Wait(0.5f);
  ASSERT_TRUE(hub.eventPopup);
  const auto& bar = *hub.eventPopup->Owner().FindDescendant("sliderTime")->Get<ProgressBar>();
  EXPECT_NEAR(bar.Value(), 0.75f, 1e-4f);
}

TEST_F(EventWindowTest, ThePassRestsBelowItsTopAndAPointerBringsTheNextRewardIntoView) {
  const auto& steps = Metadata::EventPointPass().GetInfoList(kEvent);
  ASSERT_GE(steps.size(), 8U);
  // Gives exactly the points of the last step, so every step of the pass is reached while none has
  // been claimed.
  Me::GetHomeType(kEvent).eventData.pointPassValue = steps.back().NeedPoint;
  hub.OpenUseEventPoint(kEvent);
  Wait(0.5f);
  ASSERT_TRUE(hub.GetUseEventPointPopup());
  Object& popup = hub.GetUseEventPointPopup()->Owner();
  const auto shows = [&popup](std::string_view name) {
    return popup.FindDescendant(name)->IsActiveInHierarchy();
  };
  // Same conversion as TapOn, which cannot be used here because it looks for parts in the entry
  // window and not in this popup.
  const auto tap = [&popup](const Object& part) {
    Tap(part.ScreenRect().Center() - Screen::Current().Size() / 2);
  };
  tap(*popup.FindDescendant("TabPass"));
  Wait(2);

  const Rect window = popup.FindDescendant("scrollPoint")->ScreenRect();
  // Reads the rectangle afresh on each call, since scrolling moves the cells. The window's own
  // rectangle stays put and is read once.
  const auto cell = [&popup](int order) {
    return popup.FindDescendant(Format("Free{0}", order))->ScreenRect();
  };
  // With the bar full the top step stands flush under the window's upper edge.
  EXPECT_NEAR(cell(static_cast<int>(steps.size()) - 1).max.y, window.max.y, 1);

  // Nothing is claimed, so the free track's pointer leads down to its first step.
  ASSERT_TRUE(shows("PointerFree"));
  EXPECT_FALSE(shows("PointerPremium"));
  tap(*popup.FindDescendant("PointerFree")->FindDescendant("Button"));
  Wait(2);
  // Screen y grows upwards, so a positive difference puts the first step's centre 171 below the
  // middle of the window, give or take 1. With its target in view, the pointer is gone.
  EXPECT_NEAR(window.Center().y - cell(0).Center().y, 171, 1);
  EXPECT_FALSE(shows("PointerFree"));
}

using LegendCardTest = HubFixture;

TEST_F(LegendCardTest, ShowsOffTheCardAtTheLastStepOfThePassAndClosesForAnEventWithoutOne) {
  hub.OpenLegendCardPopup(kEvent);
  Wait(1);
  Object* popup = Shown("PopupLegendCard");
  ASSERT_NE(popup, nullptr);
  // The popup advertises the premium reward of the pass's last step, so the expected points and
  // card name are taken from that row and not written out here.
  const EventPointPassRow& last = Metadata::EventPointPass().GetInfoList(kEvent).back();
  const auto text = [popup](std::string_view name) {
    return popup->FindDescendant(name)->Get<Label>()->Text();
  };
  EXPECT_EQ(text("lbRewardPoint"), last.NeedPoint.ToString());
  EXPECT_EQ(text("lbCardName"), Metadata::Card().GetInfo(last.rPreIdx)->Name());
  EXPECT_EQ(text("lbCardValue"),
            Format("x{0}", Metadata::CardUpgrade().GetInfo(CARDTYPE::SPECIAL, 1)->BonusValue));
  EXPECT_TRUE(popup->FindDescendant("objRewardCard")->IsActiveInHierarchy());
  EXPECT_FALSE(popup->FindDescendant("spReward_Reward2")->IsActiveInHierarchy());

  constexpr int kNoPass = 3;
  ASSERT_TRUE(Metadata::EventPointPass().GetInfoList(kNoPass).empty());
  hub.OpenLegendCardPopup(kNoPass);
  Wait(1);
  // The popup opened first is still there, so a count of 1 means that the second one, for an event
  // with no pass steps, did not stay.
  EXPECT_EQ(Count<PopupLegendCard>(), 1);
}

}  // namespace
}  // namespace cw
