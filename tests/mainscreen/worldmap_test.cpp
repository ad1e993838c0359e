/*
 * Checks the world map page: which stage is marked as cleared, current or next, what a tap on it
 * does, when the page may be closed, and where the map scrolls to. The tests put the player's
 * record into a state first and open the page afterwards, because the page draws itself from the
 * record on opening. Opening it again while it is up redraws the same page, so tests that need a
 * fresh one close it and wait. Maps of events are reached by switching the record before opening.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/widgets/scroll_view.h"
#include "mainscreen/worldmap/item_worldmap_stage.h"
#include "mainscreen/worldmap/page_worldmap.h"
#include "progression/cards/showcases/popup_new_factory.h"
#include "state/stage/stage_data.h"
#include "support/hub_fixture.h"
#include "support/screen_parts.h"
#include "tables/stages/stage_info.h"
#include "ui/popup/back_button_closeable.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {
namespace {

constexpr int kStage3 = DataIndex::StageBaseIdx + 3;

class WorldmapTest : public HubFixture {
 protected:
  // Works from `Me::Home()`, so the page shows the main game or an event depending on the record
  // in use. The returned reference is good only until the page closes.
  PageWorldmap& Open() {
    const UserData& played = Me::Home();
    const StageRow* row = played.CurrentStageData->stageInfo();
    PageWorldmap* page = hub.OpenWorldmapPopup(played.CurrentStageIdx(), row->NextStageIdx);
    Wait(1);
    return *page;
  }

  // Dereferences without a check: the stage must be on the page, as `GetStageItem` gives null for
  // an index it doesn't know.
  ItemWorldmapStage& Item(PageWorldmap& page, int stageIdx) { return *page.GetStageItem(stageIdx); }

  void TapOn(const Object& object) {
    // `ScreenRect` counts from the screen's corner while `Tap` counts from its centre, hence the
    // half screen taken off.
    Tap(object.ScreenRect().Center() - Screen::Current().Size() / 2);
  }

  static bool BackKeyKnows(const PageWorldmap& page) { return page.Closeable()->IsEnabled(); }
};

TEST_F(WorldmapTest, StampsTheClearedStagesAndFlagsTheOneBeingPlayed) {
  // Makes stage 3 the one being played, with the stages before it cleared.
  record.ForcedClearStage(kStage3);
  PageWorldmap& page = Open();

  EXPECT_EQ(page.Owner().Name(), "PageWorldmap_normal");
  EXPECT_EQ(page.StageItemCount(), Metadata::Stage().GetInfoLength(kMainGameType));
  EXPECT_EQ(page.CurrentStageItem(), &Item(page, kStage3));
  for (int idx : {kStage3 - 2, kStage3 - 1}) {
    EXPECT_TRUE(Item(page, idx).IsCleared());
    EXPECT_FALSE(Item(page, idx).IsTappable());
  }
  EXPECT_TRUE(Item(page, kStage3).IsProcessing());
  EXPECT_TRUE(Item(page, kStage3).IsTappable());
  EXPECT_FALSE(Item(page, kStage3 + 1).IsCleared() || Item(page, kStage3 + 1).IsProcessing());
  EXPECT_TRUE(Shown("ObjectExit"));
  EXPECT_TRUE(BackKeyKnows(page));
  EXPECT_EQ(page.GetStageItem(DataIndex::StageBaseIdx + 99), nullptr);

  // The second opening redraws the open page.
  record.ForcedClearStage(kStage3 + 1);
  EXPECT_EQ(&Open(), &page);
  EXPECT_TRUE(Item(page, kStage3).IsCleared());
  EXPECT_TRUE(Item(page, kStage3 + 1).IsProcessing());
}

TEST_F(WorldmapTest, TheStageBeingPlayedIsEnteredOnceThenOnlyClosesTheMap) {
  record.ForcedClearStage(kStage3);
  PageWorldmap& page = Open();
  TapOn(Item(page, kStage3).Owner());
  Wait(1);
  auto* newFactory = World::Current().Find<PopupNewFactory>();
  ASSERT_NE(newFactory, nullptr);

  // The first visit goes through the new factory's popup, and its button both starts the stage and
  // closes the map.
  TapOn(*newFactory->Owner().FindDescendant("btnEnter"));
  Wait(1);
  EXPECT_TRUE(record.CurrentStageData->IsStageStart);
  EXPECT_FALSE(hub.worldmapPopup);

  PageWorldmap& again = Open();
  // Once the stage has started there is nothing left to introduce, so the same tap just closes the
  // map.
  TapOn(Item(again, kStage3).Owner());
  Wait(1);
  EXPECT_EQ(World::Current().Find<PopupNewFactory>(), nullptr);
  EXPECT_FALSE(hub.worldmapPopup);
}

TEST_F(WorldmapTest, OnceTheQuestsAreClearedTheNextStageWaitsItsTurn) {
  record.ForcedClearStage(kStage3);
  // With the quests done the player is between two stages: the old one is no longer in progress
  // and not yet stamped, and the next one is already marked. The page can't be left now, neither
  // by the exit object nor by the back key.
  record.CurrentStageData->ClearStageQuests();
  PageWorldmap& page = Open();

  ItemWorldmapStage& current = Item(page, kStage3);
  ItemWorldmapStage& next = Item(page, kStage3 + 1);
  EXPECT_FALSE(current.IsCleared() || current.IsProcessing());
  EXPECT_TRUE(next.IsProcessing());
  EXPECT_EQ(page.NextStageItem(), &next);
  EXPECT_FALSE(Shown("ObjectExit"));
  EXPECT_FALSE(BackKeyKnows(page));

  // The next stage is marked but not open to a tap yet, so no popup appears and the map stays up.
  TapOn(next.Owner());
  Wait(1);
  EXPECT_EQ(World::Current().Find<PopupNewFactory>(), nullptr);
  EXPECT_TRUE(hub.worldmapPopup);
}

// The map centres the stage being played, as near as its edges allow, on a screen of any height:
// the first stages rest on the map's bottom edge, and an event's map, one window high, stays put.
TEST_F(WorldmapTest, TheMapScrollsToTheStageBeingPlayedWithinItsEdges) {
  for (const int gameType : {kMainGameType, 6}) {
    UserData& played = gameType == kMainGameType ? record : SwitchRecord(gameType);
    played.InitUserData();
    for (const Vec2 pixels : {Vec2{750, 1334}, Vec2{750, 1500}, Vec2{1080, 2340}}) {
      SCOPED_TRACE(testing::Message() << gameType << " on " << pixels.x << "x" << pixels.y);
      Screen::Current().Fit(pixels);
      // This opening only measures the map: it finds the stage drawn highest, which need not be
      // the one with the last index, and the one in the middle. Together with the first stage they
      // cover both edges and the free range between them.
      PageWorldmap& first = Open();
      const int firstIdx = Metadata::Stage().GetFirstStageIdx(gameType);
      int topIdx = firstIdx;
      for (int idx = firstIdx; idx < firstIdx + first.StageItemCount(); ++idx) {
        // Stops here if an index has no item, before `Item` would dereference null.
        ASSERT_NE(first.GetStageItem(idx), nullptr) << idx;
        if (Item(first, idx).Owner().LocalPosition().y >
            Item(first, topIdx).Owner().LocalPosition().y)
          topIdx = idx;
      }
      const int middleIdx = firstIdx + first.StageItemCount() / 2;
      first.OnClickClose();
      Wait(1);

      for (const int stage : {firstIdx, middleIdx, topIdx}) {
        played.ForcedClearStage(stage);
        PageWorldmap& page = Open();
        // Longer than the usual second, so that the scrolling has come to rest before the position
        // is read.
        Wait(3);
        ASSERT_NE(page.CurrentStageItem(), nullptr) << stage;
        const auto& view = *page.Owner().GetInChildren<ScrollView>();
        const Object& item = page.CurrentStageItem()->Owner();
        EXPECT_TRUE(view.Shows(item)) << stage;
        const Rect limits = view.Limits();
        // The expected position centres the item unless that would pull the map past an edge; then
        // the limit itself is expected. For the first stage the clamp is what holds the map at its
        // bottom.
        EXPECT_NEAR(view.Position().y,
                    std::clamp(view.PositionOf(item).y, limits.min.y, limits.max.y), 0.5f)
            << stage;
        // The page must be gone before the next stage is set, otherwise `Open` would redraw this
        // one instead of building and scrolling a new one.
        page.OnClickClose();
        Wait(1);
      }
    }
  }
  Screen::Current().Fit(Screen::kDesignSize);
}

// An event's map keeps its size on a taller screen, and its picture goes on below the stops down to
// the view's bottom edge: the taller screen shows more of the map, and no band under it.
TEST_F(WorldmapTest, AnEventsMapShowsMoreOfItselfOnATallerScreen) {
  SwitchRecord(6).InitUserData();
  for (const PhoneShape& shape : kPhoneShapes) {
    SCOPED_TRACE(testing::Message() << shape.pixels.x << "x" << shape.pixels.y);
    Screen::Current().Fit(shape.pixels);
    PageWorldmap& page = Open();
    Object& view = page.Owner().GetInChildren<ScrollView>()->Owner();
    const Object* picture = view.FindDescendant("spMap_1");
    ASSERT_NE(picture, nullptr);
    // The picture must keep filling the view's width on every shape, which shows that extra height
    // isn't gained by scaling it.
    EXPECT_NEAR(picture->ScreenRect().Width(), view.ScreenRect().Width(), 0.5f);
    // Screen points run up from the bottom.
    EXPECT_LE(picture->ScreenRect().min.y, view.ScreenRect().min.y);
    page.OnClickClose();
    Wait(1);
  }
  Screen::Current().Fit(Screen::kDesignSize);
}

TEST_F(WorldmapTest, TheRoadToTheNextStageHoldsThePageOpen) {
  PageWorldmap& page = Open();
  // While the road to the next stage is being shown there is no exit, and the back key must not
  // close the page either.
  page.ShowNextMove();
  EXPECT_FALSE(Shown("ObjectExit"));
  Input::Current().PressBack();
  Wait(1);
  EXPECT_TRUE(hub.worldmapPopup);
}

TEST_F(WorldmapTest, AnEventShowsItsSeasonMapWhileTheMapIsOpen) {
  constexpr int kEvent = 6;
  UserData& event = SwitchRecord(kEvent);
  event.InitUserData();
  PageWorldmap& page = Open();
  EXPECT_EQ(page.Owner().Name(), "PageWorldmap_Event");
  EXPECT_EQ(page.StageItemCount(), Metadata::Stage().GetInfoLength(kEvent));
  // The season's picture is available only while the map is open; closing the page has to release
  // it, which the null below confirms.
  EXPECT_NE(TycoonResources::GetInstance().GetSprite("WorldMap_Season_06"), nullptr);

  page.OnClickClose();
  Wait(1);
  EXPECT_EQ(TycoonResources::GetInstance().GetSprite("WorldMap_Season_06"), nullptr);
}

}  // namespace
}  // namespace cw
