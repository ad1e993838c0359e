#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/host/host.h"
#include "state/me.h"
#include "state/user_data.h"
#include "support/journey.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// Six events take turns, nine days each.
constexpr double kRotationSeconds = 54.0 * 24 * 3600;
constexpr double kHour = 3600;

class EventLifeJourney : public Journey {
 protected:
  static const EventPeriodRow& Period(int eventIdx) {
    return *Metadata::EventPeriod().GetInfo(eventIdx);
  }

  /// The first event that is yet to be announced.
  static int NextEvent() {
    const std::int64_t now = Host::Current().clock.UtcTicks();
    for (const int idx : Metadata::EventPeriod().EventList()) {
      if (Period(idx).pre_start > now) return idx;
    }
    return 0;
  }

  /// Leaves the game until `seconds` after that instant.
  void AwayUntil(std::int64_t ticks, double seconds) {
    const double left =
        static_cast<double>(ticks - Host::Current().clock.UtcTicks()) / kTicksPerSecond;
    game->Away(left + seconds);
    game->Wait(2);
    if (game->CanTap("PopupOfflineReward/btnClose"))
      Run("tap PopupOfflineReward/btnClose\n wait 1");
  }

  void TakeRewards() {
    const auto canTap = [this] {
      return game->CanTap("PopupReward/BtnExit") || game->CanTap("PopupReward/BtnTouch");
    };
    for (int tap = 0; tap < 40 && game->RunUntil(canTap, 20); ++tap) {
      game->Tap(game->CanTap("PopupReward/BtnExit") ? "PopupReward/BtnExit"
                                                    : "PopupReward/BtnTouch");
      game->Wait(1.5);
    }
    EXPECT_FALSE(game->IsOnScreen("PopupReward"));
  }

  /// From the main game, through the event window, into the event's game.
  void EnterAndMeetThePromotion(int eventIdx) {
    AwayUntil(Period(eventIdx).pre_start, kHour);
    Run("tap EventEnterButton\n until PopupEnterEvent\n wait 1");
    EXPECT_EQ(game->TextOf("PopupEnterEvent/lbTimeTitle"), Localize("popup_event_pre_noti"));
    EXPECT_FALSE(game->CanTap("PopupEnterEvent/button"));
    Run("tap PopupEnterEvent/btnClose\n wait 1");

    AwayUntil(Period(eventIdx).eStart, kHour);
    Run("tap EventEnterButton\n until PopupEnterEvent\n wait 1");
    EXPECT_EQ(game->TextOf("PopupEnterEvent/lbTimeTitle"), Localize("popup_event_start_noti"));
    Run("tap PopupEnterEvent/button\n until PopupLegendCard 30\n wait 1");
    EXPECT_EQ(CurrentGameType(), eventIdx);
    Run("tap PopupLegendCard/btnClose\n wait 1");
  }
};

TEST_F(EventLifeJourney, AnEventIsAnnouncedPlayedEndedExchangedAndMetAfreshAfterARotation) {
  Run("skip 6\n wait 2");
  UserData& main = Me::GetBaseHome();
  const int mainStage = main.CurrentStageIdx();
  const BigInt mainGold = main.GetGold();
  const int eventIdx = NextEvent();
  ASSERT_NE(eventIdx, 0);

  EnterAndMeetThePromotion(eventIdx);
  // Plays a little: the station's points, quests' pass value and seeds from the floor.
  const BigInt points = Me::Home().eventData.point;
  Run("wait 5\n tap event_main\n wait 15\n tap event_sub\n wait 1");
  EXPECT_GT(Me::Home().eventData.point, points);
  Run("give 11001 120\n give 10200 7\n wait 3");
  const int mainNuts = main.GetItemCount(DataIndex::UpgradeCardItem);

  // The event ends while the player is in its game, which holds them at the exchange.
  AwayUntil(Period(eventIdx).eEnd, 60);
  Run("until PopupEnterEvent/exchangeButton 5");
  game->Back();
  Run("wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupEnterEvent/btnClose"));
  ASSERT_TRUE(game->IsOnScreen("PopupEnterEvent/exchangeButton"));
  Run("tap PopupEnterEvent/exchangeButton");
  TakeRewards();

  EXPECT_EQ(CurrentGameType(), kMainGameType);
  EXPECT_EQ(main.CurrentStageIdx(), mainStage);
  EXPECT_GE(main.GetGold(), mainGold);
  EXPECT_GE(main.GetItemCount(DataIndex::UpgradeCardItem), mainNuts + 3);
  EXPECT_TRUE(Me::GetHomeType(eventIdx).eventData.isCloseExChange);
  Run("wait 3");
  EXPECT_FALSE(game->IsOnScreen("PopupEnterEvent"));

  // Once exchanged, the event's game is set aside at the next start, and the event returns anew.
  game->Restart(kHour);
  game->Wait(2);
  const std::int64_t returns =
      Period(eventIdx).pre_start + static_cast<std::int64_t>(kRotationSeconds * kTicksPerSecond);
  AwayUntil(returns, -kHour);
  game->Restart(0);
  game->Wait(2);
  if (game->CanTap("PopupOfflineReward/btnClose")) Run("tap PopupOfflineReward/btnClose\n wait 1");
  ASSERT_EQ(NextEvent(), eventIdx);

  EnterAndMeetThePromotion(eventIdx);
  const EventData& fresh = Me::Home().eventData;
  EXPECT_FALSE(fresh.isCloseExChange);
  EXPECT_EQ(fresh.pointPassValue, 0);
  EXPECT_EQ(Me::GetBaseHome().CurrentStageIdx(), mainStage);
}

}  // namespace
}  // namespace cw
