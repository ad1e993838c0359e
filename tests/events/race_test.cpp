/*
 * Follows a stage race from its start to its rewards: which page the popup shows, how far the bar
 * stands, and what is paid by claiming, closing or watching a video. Tests write the points
 * straight into the race data, move the clock to end the race, and then open the popup, tapping
 * its buttons or calling their handlers. LadderTest checks the bar's arithmetic without a popup.
 */
#include "events/race/popup_stage_race.h"

#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "events/points/ladder.h"
#include "events/race/item_stage_race_reward.h"
#include "mainscreen/hub/notice_toast_message.h"
#include "progression/rewards/popup_reward.h"
#include "state/stage_race_data.h"
#include "state/tuning.h"
#include "support/hub_fixture.h"
#include "tables/stages/relay_race_info.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr int kNut = DataIndex::FreeNutIdx;

/// The shipped ladder: 1, 2, 3 and 5 points, for 50 nuts, 20 gems and two chests.
class RaceTest : public HubFixture {
 protected:
  // The numbers below rest on a race of 600 seconds and a ladder of four rows, so a table of
  // another length stops each test here.
  void SetUp() override {
    Tuning().relay_race_period = kPeriod;
    ASSERT_EQ(Metadata::RelayRace().GetInfoList().size(), 4u);
  }

  PopupStageRace& Open() {
    hub.OpenStageRacePopup();
    Wait(1);
    return *World::Current().Find<PopupStageRace>();
  }

  void StartRace(int points) {
    race.startRace();
    race.racePoint = points;
  }

  std::vector<Handle<ItemStageRaceReward>> Cells() const {
    std::vector<Handle<ItemStageRaceReward>> cells;
    for (auto* cell : hub.Owner().GetAllInChildren<ItemStageRaceReward>()) cells.emplace_back(cell);
    return cells;
  }

  void TapOn(const Object& object) {
    Tap(object.ScreenRect().Center() - Screen::Current().Size() / 2);
    Wait(1);
  }
  void TapOn(std::string_view name) { TapOn(*hub.Owner().FindDescendant(name)); }
  static PopupStageRace& Popup() { return *World::Current().Find<PopupStageRace>(); }

  static constexpr int kPeriod = 600;
  StageRaceData& race = record.raceData;
};

TEST_F(RaceTest, ShowsThePageOfTheRaceState) {
  EXPECT_EQ(Open().ShownPage(), StageRaceData::kNotStarted);
  EXPECT_TRUE(Shown("lbEnterTime"));
  EXPECT_FALSE(Shown("btnCheat"));
  // Dismisses the popup without touching the race: the one started below is still there after such
  // a close and reaches its ended page.
  Popup().OnClickClose();
  Wait(1);

  StartRace(0);
  EXPECT_EQ(Open().ShownPage(), StageRaceData::kRunning);
  Popup().OnClickClose();
  Wait(1);

  host->clock.Advance(kPeriod);
  EXPECT_EQ(Open().ShownPage(), StageRaceData::kEnded);
}

TEST_F(RaceTest, TheBarClimbsEvenlyFromMilestoneToMilestone) {
  struct Case {
    int points;
    float bar;
  };
  // Each of the four milestones takes a quarter of the bar, however many points lie between them.
  // At 4 points three are reached and half the way from 3 to 5 is done: 3.5 / 4 = 0.875. Points
  // past the last milestone leave the bar full.
  for (const Case& c : {Case{0, 0}, Case{2, 0.5f}, Case{4, 0.875f}, Case{5, 1}, Case{50, 1}}) {
    race.InitRaceData();
    StartRace(c.points);
    PopupStageRace& popup = Open();
    EXPECT_FLOAT_EQ(popup.BarValue(), c.bar) << c.points << " points";
    popup.OnClickClose();
    Wait(1);
  }
}

TEST(LadderTest, NeverDividesByAnEmptyLadderOrAStepOfNoHeight) {
  const std::vector<BigInt> none;
  const std::vector<BigInt> flat{BigInt(2), BigInt(2), BigInt(4)};
  EXPECT_EQ(LadderProgress::At(7, none).share, 0);
  EXPECT_EQ(LadderProgress::At(7, none).reached, 0);
  // Two steps share the height 2, so 2 points reach both at once: 2 of 3. At 3 points half the way
  // from 2 to 4 is added, which makes 2.5 of 3.
  EXPECT_FLOAT_EQ(LadderProgress::At(2, flat).share, 2.f / 3);
  EXPECT_FLOAT_EQ(LadderProgress::At(3, flat).share, 2.5f / 3);
  EXPECT_EQ(LadderProgress::At(4, flat).share, 1);
  EXPECT_EQ(LadderProgress::At(4, flat).reached, 3);
}

TEST_F(RaceTest, RewardsAreClaimedInOrderAndOnlyOnceReached) {
  StartRace(2);
  Open();
  const auto cells = Cells();
  ASSERT_EQ(cells.size(), 4u);
  const int nuts = record.GetItemCount(kNut);

  // 2 points do reach this second milestone, but the first is still unclaimed, so the tap brings a
  // notice and no reward.
  TapOn(cells[1]->Owner());
  EXPECT_EQ(race.pointRewardCnt, 0);
  EXPECT_EQ(Count<NoticeToastMessage>(), 1);

  TapOn(cells[0]->Owner());
  EXPECT_EQ(race.pointRewardCnt, 1);
  EXPECT_EQ(record.GetItemCount(kNut), nuts + 50);
  EXPECT_TRUE(cells[0]->IsClaimed());
  ASSERT_NE(World::Current().Find<PopupReward>(), nullptr);
  // Removes the reward popup that the claim opened before going on with the cells.
  World::Current().Find<PopupReward>()->Destroy();
  Wait(1);

  // The first cell is already claimed and the third needs 3 points, so neither call may pay or
  // move the count.
  cells[0]->onClick_BG();
  cells[2]->onClick_BG();
  EXPECT_EQ(race.pointRewardCnt, 1);
  EXPECT_EQ(record.GetItemCount(kNut), nuts + 50);
}

TEST_F(RaceTest, TheCloseButtonEndsTheRace) {
  StartRace(3);
  Open();
  // Unlike OnClickClose, this button gives the running race up: its start time and points are both
  // reset.
  TapOn("btnClose");
  EXPECT_EQ(race.startTime, 0);
  EXPECT_EQ(race.racePoint, 0);
  EXPECT_FALSE(World::Current().Find<PopupStageRace>());
}

TEST_F(RaceTest, AfterTheRaceAVideoPaysTheFirstMilestoneEvenWithoutPoints) {
  StartRace(0);
  host->clock.Advance(kPeriod);
  Open();
  // With 0 points the ended page still offers one cell, the first milestone, and the video pays
  // its 50 nuts to the main record. Afterwards a new race can be started.
  EXPECT_EQ(Cells().size(), 1u);
  const int nuts = Me::GetBaseHome().GetItemCount(kNut);

  TapOn("btnCloseAds");
  EXPECT_EQ(Me::GetBaseHome().GetItemCount(kNut), nuts + 50);
  EXPECT_EQ(race.getRaceType(), StageRaceData::kNotStarted);
  EXPECT_FALSE(World::Current().Find<PopupStageRace>());
}

TEST_F(RaceTest, TheEndRewardsAddUpLikeItems) {
  race.racePoint = 2;
  EXPECT_THAT(
      PopupStageRace::EndRewards(race),
      ElementsAre(Field(&RewardData::Idx, kNut), Field(&RewardData::Idx, DataIndex::FreeCashIdx)));
  RewardList list = PopupStageRace::EndRewards(race);
  // An item already listed is added to its line instead of getting a second one: 50 + 7 = 57 nuts,
  // still in two lines.
  PopupStageRace::addRewardListItem(list, 101, kNut, 7);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Amount, BigInt(57));

  // 5 points reach the whole ladder, including both chests, which must not appear as chest lines.
  race.racePoint = 5;
  for (const RewardData& line : PopupStageRace::EndRewards(race)) {
    EXPECT_FALSE(DataIndex::IsChest(line.Idx)) << "chests are drawn, not listed";
  }
}

}  // namespace
}  // namespace cw
