/*
 * Plays a short session of stage play, social sharing, the VIP event popup, a card exchange and
 * the connect shop, and gathers what analytics gives out on two sides: event names from the
 * Reported() signal, and log lines that begin with LogEvent. The listener is connected in SetUp
 * right after Start, so what the test does later reaches the list. The test then expects certain
 * events by name, while the log may hold just a few other kinds of line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/side/bolt_exchange_button.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "support/journey.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class AnalyticsJourney : public Journey {
 protected:
  void SetUp() override {
    Start();
    FirebaseHelper::Reported().Connect(
        [this](const std::string& name, const FirebaseHelper::Parameters&) {
          names.push_back(name);
        });
  }

  /// The lines that analytics wrote to the log.
  std::vector<std::string> EventLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : log.infos) {
      if (line.starts_with("LogEvent")) lines.push_back(line);
    }
    return lines;
  }

  std::vector<std::string> names;
};

TEST_F(AnalyticsJourney, EventsWithTheirSeasonLeaveNoLineInTheLog) {
  // Lines are opened in the main game.
  Run("play 3");
  MainUI& hub = *TycoonFacade::mainUI();
  Run("back\n wait 1");
  hub.OnClickSocialShare();
  Run("wait 1\n tap PopupShare/okBtn\n wait 1");
  hub.OpenVipPopup_Event();
  Run("wait 1");
  const std::vector<BoltExchangeButton*> exchange =
      hub.Owner().GetAllInChildren<BoltExchangeButton>(Search::All);
  ASSERT_EQ(exchange.size(), 1U);
  exchange.front()->OnClickExchange();
  Run("wait 1");
  hub.OpenConnectShopPopup(Metadata::Card().Infos().begin()->first, {}, {});
  Run("wait 1");

  for (const char* name :
       {"m_upgrade_shop", "m_exchange_icon", "m_invite_reward", "m_click_vip_event"}) {
    EXPECT_THAT(names, Contains(name));
  }
  // AllOf binds both conditions to one name: m_stage_003_layer_01_manager_set would match, but two
  // names with one half each would not.
  EXPECT_THAT(names, Contains(AllOf(StartsWith("m_stage_"), HasSubstr("_layer_"))));
  // Each also passes on an empty list, so this check and the next limit what is logged without
  // requiring a line.
  EXPECT_THAT(EventLines(), Each(Not(HasSubstr("season"))));
  EXPECT_THAT(EventLines(),
              Each(AnyOf(HasSubstr("m_error_code"), HasSubstr("m_ad_"), HasSubstr("m_idfa_pop"))));
}

}  // namespace
}  // namespace cw
