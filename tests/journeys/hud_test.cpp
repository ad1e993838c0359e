#include <algorithm>

#include "core/time_util.h"
#include "core/util.h"
#include "engine/audio/audio.h"
#include "engine/data/localization.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/progress_bar.h"
#include "events/entry/popup_enter_event.h"
#include "floor/factory_mgr.h"
#include "mainscreen/debug/cheats.h"
#include "mainscreen/quests/quest_ui.h"
#include "mainscreen/quests/quest_ui_item.h"
#include "mainscreen/side/bolt_exchange_button.h"
#include "state/tuning.h"
#include "support/reward_journey.h"
#include "tables/events/event_period_info.h"
#include "tables/stages/stage_info.h"
#include "ui/loading_screen.h"

namespace cw {
namespace {

class Hud : public RewardJourney {
 protected:
  static std::vector<int> ShownQuests() {
    std::vector<int> orders;
    for (const auto* row : Hub().questUI->Owner().GetAllInChildren<QuestUIItem>()) {
      orders.push_back(row->Order());
    }
    return orders;
  }

  static int CardCopies() {
    int copies = 0;
    for (const auto& [idx, card] : Me::Home().cards) copies += card->Exp();
    return copies;
  }

  void ExpectToast(std::string_view button, const std::string& text) {
    game->Tap(button);
    game->Wait(0.3);
    EXPECT_NE(Run("ui").Dump().find(text), std::string::npos) << text;
  }

  void Cheat(std::string_view field, std::string_view text, std::string_view operation) {
    game->Tap("BtnDebug");
    game->Tap(field);
    game->Type(text);
    game->Tap(operation);
  }
};

TEST_F(Hud, TheBarFollowsEveryCurrency) {
  StartOnStage(4);
  const struct {
    int item;
    std::string_view label;
    int (UserData::*count)() const;
  } counters[] = {{DataIndex::FreeCashIdx, "LabelCash", &UserData::GetCash},
                  {DataIndex::UpgradeCardItem, "LabelCard", &UserData::GetUpgradeItem},
                  {DataIndex::AdCoinIdx, "LabelAdCoin", &UserData::GetAdCoin}};
  for (const auto& counter : counters) {
    SCOPED_TRACE(counter.label);
    Me::Home().AddItemCount(counter.item, 1234);
    game->Wait(0.1);
    EXPECT_EQ(game->TextOf(counter.label), std::to_string((Me::Home().*counter.count)()));
  }
  Me::Home().AddGold(BigInt::Pow(10, 12));
  game->Wait(0.1);
  EXPECT_EQ(game->TextOf("Counters/Gold"), Util::ConvertNumberToShort(Me::Home().GetGold()));
}

TEST_F(Hud, TheHiringStageHandsOutItsFirstQuestsOneByOne) {
  StartOnStage(3);
  EXPECT_EQ(ShownQuests(), std::vector{1});
  Stage().GetQuest(1)->isCleared = true;
  Hub().UpdateQuestUI();
  EXPECT_EQ(ShownQuests(), std::vector{2});
  EXPECT_FALSE(Stage().GetQuest(1)->IsAcitveQuest);
  EXPECT_FALSE(Stage().GetQuest(3)->isAcceptQuest);
}

TEST_F(Hud, RowsFillAndTheBarRefusesAnEarlyClear) {
  StartOnStage(5);
  EXPECT_EQ(ShownQuests(), (std::vector{1, 2, 3}));
  EXPECT_FALSE(Stage().GetQuest(4)->IsAcitveQuest);
  ExpectToast("BtnBar", Localize("toast_dont_enough_quest_clear_count"));

  // Sales redraw the bar all the time, and must not cancel a tap.
  const auto redraws = Hub().StartRoutine([]() -> Routine {
    for (;;) {
      Hub().UpdateQuestUI();
      co_await Seconds(0.05f);
    }
  }());
  Run("hold QuestBar/2/BtnBG 0.25\nuntil PopupQuestDetail 1");
  Component::StopRoutine(redraws);
}

TEST_F(Hud, TargetsOfZeroDrawFullBarsWithoutSegments) {
  StartOnStage(5);
  const_cast<StageRow*>(Stage().stageInfo())->PossibleNextStageClearQuestValue = 0;
  const_cast<StageQuestInfo*>(Stage().GetQuest(1)->stageQuestInfo())->MaxCount = 0;
  Hub().UpdateQuestUI();
  game->Wait(0.2);

  Object& bar = Hub().questUI->Owner();
  EXPECT_EQ(bar.FindDescendant("PBBar")->Get<ProgressBar>()->Value(), 1);
  EXPECT_EQ(bar.FindDescendant("1")->FindDescendant("PBClear")->Get<ProgressBar>()->Value(), 1);
  const std::vector<Object*> segments = bar.FindDescendant("GridPBBar")->Children();
  EXPECT_TRUE(std::ranges::none_of(segments, &Object::IsActiveSelf));
  EXPECT_TRUE(game->IsOnScreen("ObjectClear"));
}

TEST_F(Hud, AWonTimeAttackPaysOnceAndOnlyThenFreesTheClear) {
  StartOnStage(6, [](UserData& record) { record.CurrentStageData->SetStartTimeAttack(); });
  game->Wait(1.5);
  const std::string before = game->TextOf("objTimeAttack_Time/Label");
  game->Wait(2);
  EXPECT_NE(game->TextOf("objTimeAttack_Time/Label"), before);
  ExpectToast("objTimeAttack", Localize("toast_timeattack_desc"));

  Stage().QuestClearCount = Stage().MaxQuestClearCount();
  Hub().UpdateQuestUI();
  game->Until("objTimeAttack_Reward", 2);
  ExpectToast("ObjectClear", Localize("toast_timeattack_clear"));

  const int nuts = Nuts();
  Run("tap objTimeAttack\nuntil PopupReward 1");
  EXPECT_GT(Nuts(), nuts);
  game->Restart();
  WaitForFloor();
  EXPECT_FALSE(game->IsOnScreen("objTimeAttack"));
  Run("tap BtnBar\nuntil PopupStageClear 1");
}

TEST_F(Hud, TheFreeTimeWarpLeadsToTheCurrencyTab) {
  StartOnStage(5, [](UserData& record) {
    StaffStage(record);
    for (auto& tick : record.shopData.PossibleOpenFreeChestTicks) {
      tick = Host::Current().clock.UtcTicks() + 3600 * kTicksPerSecond;
    }
  });
  game->Wait(1.1);
  Run("tap BtnShopAds\nuntil PopupShop 1\nwait 0.5");
  EXPECT_TRUE(game->IsOnScreen("CurrencyTable"));
}

TEST_F(Hud, LockedButtonsNameTheirStage) {
  StartOnStage(4);
  game->Wait(1.1);
  const int stage = Tuning().event_appear_stage - DataIndex::StageBaseIdx;
  EXPECT_EQ(game->TextOf("EventEnterButton/lbTime"), LocalizeFormat("icon_event_stage", stage));
  ExpectToast("EventEnterButton", LocalizeFormat("toast_cannot_event_stage", stage));
  EXPECT_TRUE(game->IsOnScreen("lockBingoSpinSprite"));
  EXPECT_FALSE(game->IsOnScreen("btnEventReward"));
}

TEST_F(Hud, InAnEventTheEntryButtonLeadsHome) {
  StartOnStage(8);
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  Me::GetHomeType(eventIdx).ForcedClearStage(DataIndex::StageBaseIdx + 4);
  Me::GetHomeType(eventIdx).SaveData();
  TycoonFacade::ChangeGame(eventIdx);
  WaitForFloor();
  game->Wait(1.1);
  EXPECT_TRUE(game->IsOnScreen("eventPointBG"));
  EXPECT_FALSE(game->IsOnScreen("BingoButton"));

  game->Tap("EventEnterButton");
  WaitForFloor();
  EXPECT_FALSE(IsEventGame());
  EXPECT_FALSE(game->IsOnScreen("eventPointBG"));
}

TEST_F(Hud, AfterItsEventEndsTheEntryButtonCountsNoOtherEvent) {
  StartOnStage(8);
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int eventIdx = calendar.GetIsEventIdx(/*onlyEvent=*/true);
  Me::GetHomeType(eventIdx).ForcedClearStage(DataIndex::StageBaseIdx + 4);
  Me::GetHomeType(eventIdx).SaveData();
  TycoonFacade::ChangeGame(eventIdx);
  WaitForFloor();

  Host::Current().clock.Advance(calendar.GetEventRemainTime(eventIdx, /*pre=*/false) + 60);
  const int next = calendar.GetIsEventIdx(/*onlyEvent=*/false);
  ASSERT_NE(next, eventIdx);
  ASSERT_FALSE(calendar.GetEventRemainTimeStr(next, !calendar.IsEvent(next)).empty())
      << "another event must be on offer for this to show anything";
  game->Wait(1.1);
  EXPECT_FALSE(game->IsOnScreen("EventEnterButton/lbTime"));
}

TEST_F(Hud, AnOtherGameRewardTakenInAnEventStaysTakenAtHome) {
  StartOnStage(8, {}, {"other_game_url_2=https://example.org/two"});
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  Me::GetHomeType(eventIdx).ForcedClearStage(DataIndex::StageBaseIdx + 4);
  Me::GetHomeType(eventIdx).SaveData();
  TycoonFacade::ChangeGame(eventIdx);
  WaitForFloor();
  const int gems = Gems();
  Hub().OpenOtherGamePopup();
  Run("wait 0.5\ntap Title2/Button\nwait 0.5\nback\nwait 0.5");

  // Quitting saves only the record in play; the main one must have been saved with the mark.
  game->Restart();
  WaitForFloor();
  TycoonFacade::ChangeGame(kMainGameType);
  WaitForFloor();
  EXPECT_EQ(Gems(), gems + Tuning().link_reward_value);
  Hub().OpenOtherGamePopup();
  Run("wait 0.5\ntap Title2/Button\nwait 0.2");
  EXPECT_EQ(Gems(), gems + Tuning().link_reward_value);
  EXPECT_FALSE(game->IsOnScreen("Title2/Sprite_Reward"));
}

TEST_F(Hud, ASecondEventOpeningRedrawsTheWindowAndWaitsBehindIt) {
  StartOnStage(8);
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  Hub().OpenEventEnterPopup(eventIdx);
  game->Wait(0.5);
  Hub().ActiveLoadingScreen(kMainGameType, true);
  Hub().OpenEventEnterPopup(eventIdx);
  Hub().OpenTimeAttackPopup();
  Hub().loadingScreen()->Hide();
  game->Wait(1.5);
  EXPECT_EQ(Hub().Owner().GetAllInChildren<PopupEnterEvent>().size(), 1u);
  EXPECT_FALSE(game->IsOnScreen("PopupTimeAttack"));
  Run("tap PopupEnterEvent/btnClose\nuntil PopupTimeAttack 2");
}

TEST_F(Hud, TheExchangeButtonRestsAfterAnExchange) {
  StartOnStage(8, [](UserData& record) { record.AddItemCount(50201, 400); });
  Tuning().exchange_time = 3;
  Hub().btnExchange->InitTime();
  game->Wait(1.5);
  EXPECT_FALSE(game->IsOnScreen("ExchangeButton"));
  Run("until ExchangeButton 3\ntap ExchangeButton");
  EXPECT_FALSE(game->IsOnScreen("ExchangeButton/hint"));
}

TEST_F(Hud, SoundAndLanguageOutliveARestart) {
  StartOnStage(4);
  Run("tap BtnOption\nwait 0.5\ntap soundToggle\ntap btnLang\ntap langBtnGrid/tw");
  EXPECT_EQ(Localization::Current().Language(), "en");
  Run("back\nwait 0.5");
  EXPECT_TRUE(game->IsOnScreen("basicPage"));
  EXPECT_EQ(game->TextOf("EventEnterButton/lbTime").find("Stage"), std::string::npos);

  game->Restart();
  WaitForFloor();
  EXPECT_EQ(Localization::Current().Language(), "tw");
  EXPECT_EQ(Audio::Current().MasterVolume(), 0);
}

TEST_F(Hud, SharingPaysThreeCardsOnceADay) {
  StartOnStage(4, [](UserData& record) { StaffStage(record); });
  const int copies = CardCopies();
  Run("tap BtnShare\nwait 0.5");
  DoubleTap("PopupShare/okBtn");
  EXPECT_EQ(Host::Current().device.SharedTexts().size(), 1u);
  EXPECT_EQ(CardCopies(), copies + 3);

  game->Restart();
  WaitForFloor();
  EXPECT_FALSE(game->IsOnScreen("BtnShare"));
  EXPECT_FALSE(Me::Home().CheckShowSocialShare());
  Host::Current().clock.Advance(kSecondsPerDay);
  EXPECT_TRUE(Me::Home().CheckShowSocialShare());
}

TEST_F(Hud, TheReviewPromptWantsAnAnswer) {
  StartOnStage(4);
  Hub().OpenReviewPopup();
  Run("wait 0.5\nback\nwait 0.5\ntap PopupReview/okBtn\nwait 0.5");
  EXPECT_FALSE(game->IsOnScreen("PopupReview"));
}

TEST_F(Hud, EachOtherGamePaysOnce) {
  StartOnStage(4, {}, {"other_game_url_2=https://example.org/two"});
  const int gems = Gems();
  Hub().OpenOtherGamePopup();
  Run("wait 0.5\ntap Title2/Button\nwait 0.2\ntap Title2/Button");
  EXPECT_EQ(Gems(), gems + Tuning().link_reward_value);
  EXPECT_EQ(Host::Current().device.OpenedLinks().size(), 2u);
  EXPECT_FALSE(game->IsOnScreen("Title2/Sprite_Reward"));
  EXPECT_TRUE(game->IsOnScreen("Title3/Sprite_Reward"));
}

TEST_F(Hud, TheDebugPanelIsForDevelopersOnly) {
  StartOnStage(4);
  EXPECT_FALSE(game->IsOnScreen("BtnDebug"));
}

TEST_F(Hud, TheStageCheatReloadsBackwardsAndStopsAtTheLastStage) {
  StartOnStage(5, {}, {"development=true"});
  const Handle<FactoryMgr> oldFloor = TycoonFacade::factoryMgr();
  Cheat("stageClear", "20104", "ClearToTargetStage");
  EXPECT_TRUE(game->RunUntil([&] { return !oldFloor; }));
  WaitForFloor();
  EXPECT_EQ(Stage().GetStageNum(), 4);

  Cheats::GoToStage(2'000'000'000, 0);
  EXPECT_EQ(Stage().stageInfo()->NextStageIdx, Metadata::LastIdx);
}

TEST_F(Hud, TheCheatsRefuseWhatWouldBreakTheFloor) {
  StartOnStage(8, {}, {"development=true"});
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  Me::GetHomeType(eventIdx).ForcedClearStage(DataIndex::StageBaseIdx + 4);
  Me::GetHomeType(eventIdx).SaveData();
  TycoonFacade::ChangeGame(eventIdx);
  WaitForFloor();

  Cheat("eventRemove", std::to_string(eventIdx), "setEventRemove");
  game->Wait(0.5);
  EXPECT_TRUE(Me::IsHomeData(eventIdx));
  EXPECT_TRUE(Me::Home().CurrentStageData);

  for (const int speed : {0, -3}) {
    Cheats::SetGameSpeed(speed);
    EXPECT_EQ(Time::Scale(), 1) << speed;
    EXPECT_EQ(TycoonFacade::factoryMgr()->RailMoveTime(), 1) << speed;
  }
}

}  // namespace
}  // namespace cw
