#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/time_util.h"
#include "core/util.h"
#include "engine/audio/audio.h"
#include "engine/base/screen.h"
#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/scene/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "events/entry/popup_enter_event.h"
#include "floor/factory_mgr.h"
#include "floor/overlay/factory_ui.h"
#include "mainscreen/debug/cheats.h"
#include "mainscreen/quests/quest_ui.h"
#include "mainscreen/quests/quest_ui_item.h"
#include "mainscreen/side/bolt_exchange_button.h"
#include "state/game_time.h"
#include "state/tuning.h"
#include "support/recording_bridge.h"
#include "support/reward_journey.h"
#include "support/screen_parts.h"
#include "tables/events/event_period_info.h"
#include "tables/stages/stage_info.h"
#include "ui/loading_screen.h"

namespace cw {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kStarterPack = 200001;

/// Whether nothing drawn of the object at the tail `a` of a path lies over anything of `b`.
testing::AssertionResult DrawnApart(const Json& screen, std::string_view a, std::string_view b) {
  const auto parts = [&](std::string_view tail) {
    std::vector<std::pair<std::string, Rect>> found;
    for (const Json& part : screen.Items()) {
      const std::string path = part["path"].AsString();
      if (path.ends_with(tail) || path.find(std::string(tail) + "/") != std::string::npos) {
        found.emplace_back(path, RectOf(part));
      }
    }
    return found;
  };
  const auto first = parts(a);
  const auto second = parts(b);
  if (first.empty() || second.empty()) {
    return testing::AssertionFailure() << a << " or " << b << " is not on screen";
  }
  for (const auto& [path, rect] : first) {
    for (const auto& [otherPath, otherRect] : second) {
      if (!rect.Intersection(otherRect).IsEmpty()) {
        return testing::AssertionFailure() << path << " lies over " << otherPath;
      }
    }
  }
  return testing::AssertionSuccess();
}

/// The buttons of the HUD's rows (the floor's bulk-buy switch stands in the row of boosts), as `ui`
/// reports them: no two may share a pixel, and what a button shows beyond its own edges (a hint
/// bubble, an arrow, a badge) may lie neither over another button nor over another's overhang.
testing::AssertionResult HudButtonsStandApart(const Json& screen) {
  struct Part {
    std::string path;
    Rect rect;
  };
  const auto within = [](const std::string& path, const std::string& ancestor) {
    return path.starts_with(ancestor + "/");
  };
  const auto isHud = [](const std::string& path) {
    return path.starts_with("UI Root/HUD/Bottom/") ||
           path.starts_with("UI Root/HUD/Top/Slide/Counters/") || path.ends_with("/btnMax");
  };
  std::vector<Part> buttons;
  for (const Json& part : screen.Items()) {
    const std::string path = part["path"].AsString();
    // The bars that span the screen only keep the floor from the taps that land between buttons.
    if (isHud(path) && part["tappable"].AsBool() &&
        RectOf(part).Width() < Screen::Current().Size().x) {
      buttons.push_back({path, RectOf(part)});
    }
  }
  std::vector<Part> overhangs;
  for (const Json& part : screen.Items()) {
    const Part drawn{part["path"].AsString(), RectOf(part)};
    for (const Part& button : buttons) {
      if (within(drawn.path, button.path) && button.rect.Intersection(drawn.rect) != drawn.rect) {
        overhangs.push_back({drawn.path, drawn.rect});
      }
    }
  }
  const auto related = [&](const Part& a, const Part& b) {
    return a.path == b.path || within(a.path, b.path) || within(b.path, a.path);
  };
  const auto ownerOf = [&](const Part& part) {
    return std::ranges::find_if(buttons, [&](const Part& b) { return within(part.path, b.path); });
  };
  std::string clashes;
  const auto expectApart = [&](const Part& a, const Part& b, const char* how) {
    if (!related(a, b) && !a.rect.Intersection(b.rect).IsEmpty()) {
      clashes += a.path + how + b.path + "\n";
    }
  };
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      expectApart(buttons[i], buttons[j], " overlaps ");
    }
  }
  for (std::size_t i = 0; i < overhangs.size(); ++i) {
    for (const Part& button : buttons) expectApart(overhangs[i], button, " lies over ");
    for (std::size_t j = i + 1; j < overhangs.size(); ++j) {
      if (ownerOf(overhangs[i]) != ownerOf(overhangs[j])) {
        expectApart(overhangs[i], overhangs[j], " lies over ");
      }
    }
  }
  if (!clashes.empty()) return testing::AssertionFailure() << clashes;
  return testing::AssertionSuccess();
}

/// The phones a floor must fit: the design screen, a notched tall one, a plainly taller one and
/// one with a rounded bottom as well as the notch.
struct PhoneShape {
  Vec2 pixels;
  std::optional<Rect> safeArea;
};
const PhoneShape kPhoneShapes[] = {
    {{750, 1334}, std::nullopt},
    {{1080, 2340}, Rect{{0, 0}, {1080, 2214}}},
    {{750, 1500}, std::nullopt},
    {{1080, 2340}, Rect{{0, 60}, {1080, 2154}}},
};

class Hud : public RewardJourney {
 protected:
  /// Starts stage 6 on a phone of this shape, with the windows that greet it closed.
  void StartOnPhone(Vec2 pixels, std::optional<Rect> safeArea,
                    std::vector<std::string> settings = {"region_chinese=false"}) {
    options.screen = pixels;
    options.safeArea = safeArea;
    StartOnStage(6, {}, std::move(settings));
    DismissOffers();
  }

  /// Plays `play` on each phone in turn, from stage 6 as `StartOnPhone` starts it.
  void OnEveryPhone(const std::function<void()>& play,
                    const std::vector<std::string>& settings = {"region_chinese=false"}) {
    for (const PhoneShape& shape : kPhoneShapes) {
      SCOPED_TRACE(testing::Message() << shape.pixels.x << "x" << shape.pixels.y);
      StartOnPhone(shape.pixels, shape.safeArea, settings);
      play();
      game.reset();
    }
  }

  /// Where it is on screen, in screen points from the bottom left; empty when it is not.
  Rect ShownRect(std::string_view name) const {
    const Object* shown = game->Find(name);
    EXPECT_NE(shown, nullptr) << name << " is not on screen";
    return shown != nullptr ? shown->ScreenRect() : Rect{};
  }

  /// How far below the quest bar's clear bar the object's top stands, in screen points.
  float BelowTheQuestBar(std::string_view name) const {
    // Screen points run up from the bottom: the bar's bottom less the object's top.
    return ShownRect("QuestBar/Slide/Clear/BtnBar").min.y - ShownRect(name).max.y;
  }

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

  /// Fills the clear bar, taps it and takes the stage clear's chest.
  void ClearTheStageThroughTheBar() {
    Stage().QuestClearCount = Stage().MaxQuestClearCount();
    Hub().UpdateQuestUI();
    Run("wait 0.5\ntap BtnBar\nuntil PopupStageClear/BtnClaim\nwait 0.4\ntap "
        "PopupStageClear/BtnClaim");
    SkipThroughChest();
    ClaimChest();
  }

  /// Switches to the running event's game on its fourth stage, and answers the event.
  int EnterTheRunningEventOnItsFourthStage() {
    const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
    Me::GetHomeType(eventIdx).ForcedClearStage(DataIndex::StageBaseIdx + 4);
    Me::GetHomeType(eventIdx).SaveData();
    TycoonFacade::ChangeGame(eventIdx);
    WaitForFloor();
    return eventIdx;
  }
};

// A window that turns into a notched phone's shape while the game runs, and back: the bars keep to
// the edges (the top one below the notch), and the floor's view keeps its width and the top edge of
// what shows below the notch.
TEST_F(Hud, AResizedWindowKeepsTheBarsOnItsEdgesAndTheFloorInView) {
  StartOnStage(8);
  const auto fromTop = [this](std::string_view name) {
    return Screen::Current().Size().y - game->Find(name)->ScreenRect().max.y;
  };
  const auto fromBottom = [this](std::string_view name) {
    return game->Find(name)->ScreenRect().min.y;
  };
  const auto viewTop = [] {
    const Camera& view = *Camera::Main();
    return view.Owner().WorldPosition().y + view.OrthographicSize();
  };
  const float option = fromTop("BtnOption");
  const float shop = fromBottom("BtnShop");
  const float top = viewTop();

  Screen::Current().Fit({1080, 2340}, Rect{{0, 0}, {1080, 2214}});
  game->Wait(0.5);
  EXPECT_NEAR(fromTop("BtnOption"), option + 87.5f, 0.01f);
  EXPECT_NEAR(fromBottom("BtnShop"), shop, 0.01f);
  EXPECT_NEAR(Camera::Main()->OrthographicSize(), 8.125f, 0.001f);
  // The notch takes 126 of 2340 pixels, of a view 16.25 high.
  EXPECT_NEAR(viewTop(), top + 0.875f, 0.001f);
  EXPECT_TRUE(game->CanTap("BtnShop"));

  // A rounded bottom as well lifts the bottom rows, the bulk-buy switch in the row of boosts too.
  Screen::Current().Fit({1080, 2340}, Rect{{0, 60}, {1080, 2154}});
  game->Wait(0.5);
  EXPECT_NEAR(fromBottom("BtnShop"), shop + 60 * 750 / 1080.f, 0.01f);
  EXPECT_NEAR(fromBottom("btnMax"), fromBottom("BtnShopAds"), 0.01f);

  Screen::Current().Fit(Screen::kDesignSize);
  game->Wait(0.5);
  EXPECT_NEAR(fromTop("BtnOption"), option, 0.01f);
  EXPECT_NEAR(fromBottom("BtnShop"), shop, 0.01f);
  EXPECT_NEAR(fromBottom("btnMax"), fromBottom("BtnShopAds"), 0.01f);
  EXPECT_NEAR(viewTop(), top, 0.001f);
}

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

TEST_F(Hud, LateCountsKeepTheirFullSizeAndTheCountersStandApart) {
  // The most of the digits that late play brings, and gold in a long short form ("888W").
  StartOnStage(4, {}, {"region_chinese=false"});
  UserData& record = Me::Home();
  record.AddItemCount(DataIndex::FreeCashIdx, 9'999'999 - record.GetCash());
  record.AddItemCount(DataIndex::UpgradeCardItem, 9'999'999 - record.GetUpgradeItem());
  record.AddItemCount(DataIndex::AdCoinIdx, 99'999 - record.GetAdCoin());
  record.AddGold(BigInt(888) * BigInt::Pow(10, 69) - record.GetGold());
  Object& counters = *game->Find("Counters");
  for (const char* language : {"en", "zh", "tw"}) {
    SCOPED_TRACE(language);
    Localization::Current().SetLanguage(language);
    game->Wait(0.1);
    ASSERT_EQ(game->TextOf("Counters/Gold"), "888W");
    for (const Label* label : counters.GetAllInChildren<Label>()) {
      EXPECT_EQ(label->Layout().fontSize, label->FontSize()) << label->PlainText();
    }
    // What each counter draws, its icon and badge with it, keeps off every other's.
    const Json screen = Run("ui");
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Json& part : screen.Items()) {
      const std::string path = part["path"].AsString();
      const auto start = path.find("/Counters/");
      if (start == std::string::npos || part["tappable"].AsBool()) continue;
      const std::string rest = path.substr(start + std::string_view("/Counters/").size());
      drawn.emplace_back(rest.substr(0, rest.find('/')), RectOf(part));
    }
    for (const auto& [owner, rect] : drawn) {
      for (const auto& [other, otherRect] : drawn) {
        EXPECT_TRUE(owner == other || rect.Intersection(otherRect).IsEmpty())
            << owner << " " << other;
      }
    }
    EXPECT_TRUE(HudButtonsStandApart(screen));
  }
}

TEST_F(Hud, EveryButtonOfTheRowsStandsClearOfTheOthers) {
  // Each game with its fullest rows: spare copies to trade, the bingo's first hint, the prizes'
  // hint of an event's first spin, its part-timers, and the offer and VIP indicators.
  const auto spareCopies = [](UserData& record) {
    StaffStage(record);
    record.AddItemCount(record.CurrentStageData->stageInfo()->ManagerLevels.at(0).cardIdx, 400);
    record.packageData.SetPacakgeData(kStarterPack);
  };
  StartOnStage(9,
               [&](UserData& record) {
                 spareCopies(record);
                 record.bingoSpinData.bingoTuto = false;
               },
               {"region_chinese=false"});
  const auto settle = [this] {
    game->Wait(1.5);
    DismissOffers();
  };
  settle();
  for (const char* shown : {"ExchangeButton/hint", "BingoButton/objTutoArrow", "btnEventReward",
                            "BtnShopAds", "BtnShare", "PackageIndicator"}) {
    EXPECT_TRUE(game->IsOnScreen(shown)) << shown;
  }
  EXPECT_TRUE(HudButtonsStandApart(Run("ui"))) << "the main game";
  // The floor's bonus board passes behind the rows as the floor is panned up the screen.
  int boardSeen = 0;
  for (int step = 0; step < 8; ++step) {
    const Json screen = Run("drag 375 700 375 500\nwait 0.5\nui");
    if (screen.Dump().find("RelatedIngameUI/btnBonuses") == std::string::npos) continue;
    ++boardSeen;
    EXPECT_TRUE(DrawnApart(screen, "ExchangeButton/hint", "RelatedIngameUI/btnBonuses")) << step;
  }
  EXPECT_GE(boardSeen, 3);

  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  UserData& event = Me::GetHomeType(eventIdx);
  event.ForcedClearStage(DataIndex::StageBaseIdx + 4);
  spareCopies(event);
  event.SaveData();
  TycoonFacade::ChangeGame(eventIdx);
  WaitForFloor();
  settle();
  for (const char* shown : {"ExchangeButton/hint", "PartTimeButton",
                            "btnEventReward/eventRewardArrow", "VipEventIndicator"}) {
    EXPECT_TRUE(game->IsOnScreen(shown)) << shown;
  }
  EXPECT_TRUE(HudButtonsStandApart(Run("ui"))) << "an event";
}

TEST_F(Hud, ALineThatOpensBringsTheNextLinesOfferClearOfTheHud) {
  StartOnStage(30);
  Me::Home().AddGold(BigInt(2'000'000'000));
  // The player looks a little further down the floor to open the second line; the third's offer
  // then appears where the rows of buttons stand.
  Run("tap MachineEmptyUI\n wait 1\n drag 375 900 375 700\n wait 1\n tap MachineEmptyUI\n wait 1");
  const Json screen = Run("ui");
  EXPECT_TRUE(DrawnApart(screen, "MachineEmptyUI", "UI Root/HUD/Bottom"));
  EXPECT_TRUE(DrawnApart(screen, "MachineEmptyUI", "btnMax"));
  EXPECT_TRUE(DrawnApart(screen, "MachineEmptyUI", "UI Root/HUD/Top"));
}

// A stage opens with the press and its widget below the quest bar and the clear bar, as far below
// them on a notched phone, whose HUD rows stand lower, as on the design screen.
TEST_F(Hud, AFloorOpensWithThePressBelowTheHudsTopRowsOnEveryPhone) {
  AsOnTheDesignScreen gap;
  OnEveryPhone([&] {
    const Json screen = Run("ui");
    EXPECT_TRUE(DrawnApart(screen, "MoldMachineUI", "QuestBar"));
    EXPECT_GT(gap.Expect(BelowTheQuestBar("MoldMachineUI/Card")), 0);
  });
}

// Under a notch the floor's top comes down below it: what the design screen shows of the wall above
// the press, the balloon's way and the loading screen's figures on their counter keep to the edges
// they belong to.
TEST_F(Hud, TheWallTheBalloonAndTheLoadingFiguresKeepToTheirEdgesOnEveryPhone) {
  AsOnTheDesignScreen leftEnd;
  AsOnTheDesignScreen rightEnd;
  AsOnTheDesignScreen onCounter;
  OnEveryPhone([&] {
    const float screenTop = Screen::Current().Size().y;
    // Screen points run up from the bottom: the wall reaches the top edge, and nothing of the
    // floor's plain colour shows above it.
    Object& floor = TycoonFacade::factoryMgr()->Owner();
    const Object* wallTop = floor.FindDescendant("wallTop");
    ASSERT_NE(wallTop, nullptr);
    EXPECT_GE(wallTop->ScreenRect().max.y, screenTop);
    EXPECT_LE(wallTop->ScreenRect().min.y, floor.FindDescendant("wall")->ScreenRect().max.y);
    const float pressTop = ShownRect("MoldMachineUI/Card").max.y;
    for (auto [end, measure] : {std::pair{"LeftAnchor", &leftEnd}, {"RightAnchor", &rightEnd}}) {
      const Object* anchor = TycoonFacade::factoryUI()->Owner().FindDescendant(end);
      ASSERT_NE(anchor, nullptr) << end;
      measure->Expect(pressTop - anchor->ScreenRect().min.y);
    }
    Hub().ActiveLoadingScreen(kMainGameType, true);
    game->Wait(0.2);
    onCounter.Expect(ShownRect("Counter").max.y - game->Find("Stage")->ScreenRect().min.y);
  });
}

// A game that opens again on a floor whose next line lies low, under the HUD's rows: its offer
// still starts in view, and so does the press's widget below the top bar.
TEST_F(Hud, AFloorOpensWithTheNextLinesOfferClearOfTheHudOnEveryPhone) {
  OnEveryPhone([&] {
    const Rect press = game->Find("MoldMachineUI/Card")->ScreenRect();
    Me::Home().AddGold(BigInt(2'000'000'000));
    Run("tap Line1/OpenLineTap\n wait 1\n tap Line2/OpenLineTap\n wait 1\n restart 10\n wait 3");
    DismissOffers();
    const Json screen = Run("ui");
    EXPECT_TRUE(DrawnApart(screen, "MachineEmptyUI", "UI Root/HUD/Bottom"));
    EXPECT_TRUE(DrawnApart(screen, "MachineEmptyUI", "btnMax"));
    EXPECT_TRUE(game->CanTap("MachineEmptyUI"));
    // The floor opens where it always does: the press's widget has not moved up under the bar.
    EXPECT_EQ(game->Find("MoldMachineUI/Card")->ScreenRect(), press);
    // Where it is held, a tap opens its line, and the floor comes up to the next one's offer.
    Run("tap MachineEmptyUI\n wait 1");
    EXPECT_TRUE(Me::Home().CurrentStageData->GetFactory(3)->IsOpened);
    EXPECT_TRUE(DrawnApart(Run("ui"), "MachineEmptyUI", "UI Root/HUD/Bottom"));
  });
}

// An event's first stage puts the point station low on the floor: its widget, the points and the
// station's upgrade, starts in view on every phone.
TEST_F(Hud, AnEventsStationWidgetStartsClearOfTheHudOnEveryPhone) {
  OnEveryPhone([&] {
    const Rect press = game->Find("MoldMachineUI/Card")->ScreenRect();
    TycoonFacade::ChangeGame(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true));
    WaitForFloor();
    DismissOffers();
    const Json screen = Run("ui");
    EXPECT_TRUE(DrawnApart(screen, "EventPointUI", "UI Root/HUD/Bottom"));
    EXPECT_TRUE(DrawnApart(screen, "EventPointUI", "btnMax"));
    EXPECT_TRUE(DrawnApart(screen, "MoldMachineUI", "EventPointUI"));
    EXPECT_EQ(game->Find("MoldMachineUI/Card")->ScreenRect(), press);
    // Where the station's box shows above the rows, the count of what is in it stands over it.
    const Rect box = game->Find("EventPoint/event_sub")->ScreenRect();
    const Rect count = game->Find("EventPointUI/Box")->ScreenRect();
    if (box.max.y > game->Find("BtnShopAds")->ScreenRect().max.y) {
      EXPECT_LT(std::abs(count.Center().x - box.Center().x), box.Width() / 2);
      EXPECT_NEAR(count.min.y, box.max.y, box.Height());
    }
  });
}

// Held up by the HUD's rows, the station's widget and the next line's offer would land on one
// another at an event's second stage: the station's widget stands on the offer instead.
// The bulk-buy switch keeps the first place of the row of boosts, which stands on the safe area's
// bottom edge: above a rounded bottom too, where the shop's button would cover it otherwise.
TEST_F(Hud, TheBulkBuySwitchStandsInTheRowOfBoostsOnEveryPhone) {
  OnEveryPhone([&] {
    EXPECT_NEAR(game->Find("btnMax")->ScreenRect().min.y,
                game->Find("BtnShopAds")->ScreenRect().min.y, 0.5f);
    const Json screen = Run("ui");
    EXPECT_TRUE(DrawnApart(screen, "btnMax", "BtnShop"));
    EXPECT_TRUE(HudButtonsStandApart(screen));
  });
}

// A development build's badge keeps below the clear bar, as far below it on a notched phone.
TEST_F(Hud, TheDevelopersBadgeStandsBelowTheClearBarOnEveryPhone) {
  AsOnTheDesignScreen gap;
  OnEveryPhone(
      [&] {
        EXPECT_TRUE(DrawnApart(Run("ui"), "BtnDebug", "QuestBar"));
        EXPECT_GT(gap.Expect(BelowTheQuestBar("BtnDebug")), 0);
      },
      {"development=true"});
}

// The bonus board starts as high above the HUD's rows on every phone as on the design screen,
// where the floor that a taller screen shows more of has no room for it; pulled up, the floor
// brings it to its place under the shop.
TEST_F(Hud, TheBonusBoardStartsWhereTheDesignScreenStartsItOnEveryPhone) {
  AsOnTheDesignScreen overRows;
  AsOnTheDesignScreen belowShop;
  OnEveryPhone([&] {
    // Screen points run up from the bottom.
    overRows.Expect(ShownRect("RelatedIngameUI/btnBonuses").min.y - ShownRect("BtnShopAds").max.y);
    Run("drag 375 1000 375 700\n wait 1");
    belowShop.Expect(ShownRect("EndRail/Shop/Building").min.y -
                     ShownRect("RelatedIngameUI/btnBonuses").max.y);
  });
}

// A tutorial's guide keeps to the edge of the safe area that the rows it speaks of keep to: one
// placed low stands as high over the row of boosts as on the design screen, and the quest's stays
// as far below the quest bar, under a notch too.
TEST_F(Hud, TutorialGuidesKeepToTheEdgesOfTheirRowsOnEveryPhone) {
  AsOnTheDesignScreen overRows;
  AsOnTheDesignScreen belowQuests;
  OnEveryPhone([&] {
    Hub().OpenNextStageTutorialPopup();
    game->Wait(0.5);
    // Screen points run up from the bottom.
    overRows.Expect(ShownRect("Tutorial_nextStage/Speech").min.y - ShownRect("BtnShopAds").min.y);
    Run("tap Cover\n wait 0.3\n tap Cover\n wait 0.3\n tap Cover\n wait 0.5");
    Hub().OpenQuestCompleteTutorialPopup();
    game->Wait(0.5);
    EXPECT_GT(belowQuests.Expect(BelowTheQuestBar("Tutorial_QuestComplete/Speech")), 0);
  });
}

// The shop's pages hang under its awning, as far below it on every phone as on the design screen:
// a taller screen leaves its room under them.
TEST_F(Hud, TheShopsPagesHangUnderItsAwningOnEveryPhone) {
  AsOnTheDesignScreen package;
  AsOnTheDesignScreen vip;
  OnEveryPhone([&] {
    Run("tap BtnShop\n wait 1\n tap Tab1\n wait 1");
    const float awning = ShownRect("PopupShop/Awning").min.y;
    package.Expect(awning - ShownRect("Package200011").max.y);
    Run("tap Tab4\n wait 1");
    vip.Expect(awning - ShownRect("VipCell").max.y);
  });
}

TEST_F(Hud, AHeldStationWidgetNeverCoversAHeldLineOffer) {
  Run(R"(
skip 6
tap btnEventReward
wait 1.5
tap TabRoulette
wait 0.5
tap btnUsePointGoHome
wait 6
tap PopupLegendCard/btnClose
wait 1
tap PopupUseEventPoint/btnClose
wait 1
finish
wait 1
tap QuestBar/1/BtnBG
wait 1
tap PopupQuestDetail/BtnClaim
wait 1
tap PopupReward/BtnStart
wait 1
tap PopupReward/BtnTouch
tap PopupReward/BtnSkip
until PopupReward/BtnExit
wait 0.5
tap PopupReward/BtnExit
wait 1.5
tap btnNext
wait 1
tap btnNext
wait 1
tap btnNext
wait 1
tap btnNext
wait 1
tap QuestBar/BtnBar
until PopupStageClear/BtnClaim
wait 0.5
tap PopupStageClear/BtnClaim
wait 1
tap PopupReward/BtnStart
wait 1
tap PopupReward/BtnTouch
tap PopupReward/BtnSkip
until PopupReward/BtnExit
wait 0.5
tap PopupReward/BtnExit
wait 8
tap btnNext
wait 1
tap btnNext
wait 1
tap btnNext
wait 3
back
wait 1
give 10100 100000
tap Press/Seat
wait 1
tap BtnEquip
wait 6
back
wait 1
tap Line1/OpenLineTap
wait 3
drag 375 900 375 700
wait 1
tap Line2/OpenLineTap
wait 3
drag 375 500 375 900
wait 1
tap MoldMachineUI/btnUpgrade
wait 0.5
tap MoldMachineUI/btnUpgrade
wait 0.5
tap MoldMachineUI/btnUpgrade
wait 0.5
tap MoldMachineUI/btnUpgrade
wait 0.5
tap MoldMachineUI/btnUpgrade
wait 0.5
drag 375 900 375 700
wait 1
tap MachineUI2/btnUpgrade
wait 0.5
tap MachineUI2/btnUpgrade
wait 0.5
tap MachineUI2/btnUpgrade
wait 0.5
wait 1
tap Line2/Seat/ObjectFloor/PartTime
wait 1.5
tap btnAdFree
wait 4)");
  const Json screen = Run("ui");
  EXPECT_TRUE(DrawnApart(screen, "EventPointUI", "MachineEmptyUI"));
  EXPECT_TRUE(game->CanTap("MachineEmptyUI"));
}

TEST_F(Hud, TheEventPointsHangOverNoPartOfTheFloor) {
  StartOnStage(4, {}, {"region_chinese=false"});
  TycoonFacade::ChangeGame(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true));
  WaitForFloor();
  DismissOffers();
  const Json screen = Run("ui");
  const auto rectNamed = [&screen](std::string_view tail) {
    for (const Json& part : screen.Items()) {
      if (part["path"].AsString().ends_with(tail)) return RectOf(part);
    }
    ADD_FAILURE() << tail << " is not on screen";
    return Rect{};
  };
  // They stand in the clear bar's row, which covers the floor anyway.
  EXPECT_LE(rectNamed("eventPointBG").max.y, rectNamed("Clear/BtnBar").max.y);
  // So a floor pulled up a little slides the press's widget under nothing.
  EXPECT_TRUE(
      DrawnApart(Run("drag 375 700 375 660\n wait 0.5\n ui"), "MoldMachineUI", "eventPointBG"));
  EXPECT_TRUE(HudButtonsStandApart(Run("ui")));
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

TEST_F(Hud, PlayFillsAQuestWhoseClaimGrowsTheClearBarThatClearsTheStage) {
  StartOnStage(5, [](UserData& record) {
    StaffStage(record);
    record.AddGold(BigInt::Pow(10, 12));
    // Every card owned already: no showing of new ones comes between the chests and the bar.
    for (const auto& [idx, card] : Metadata::Card().Infos()) {
      if (!card.IsEventCard()) record.AddItemCount(idx, 1);
    }
  });
  // The press's quest counts the levels bought for it.
  const auto pressQuest = std::ranges::find_if(Stage().quests, [](const auto& quest) {
    return quest->IsAcitveQuest && quest->questType() == QUESTTYPE::UPGRADE_MOLD;
  });
  ASSERT_NE(pressQuest, Stage().quests.end());
  const QuestData& quest = **pressQuest;
  const std::string row = "QuestBar/" + std::to_string(quest.Order);
  const std::string counter = row + "/PBClear/Label";
  const std::string before = game->TextOf(counter);
  Run("tap MoldMachineUI/btnUpgrade\nwait 0.5");
  EXPECT_NE(game->TextOf(counter), before);
  for (int taps = 0; taps < 20 && !quest.PossibleClear(); ++taps) {
    Run("tap MoldMachineUI/btnUpgrade\nwait 0.3");
  }
  ASSERT_TRUE(quest.PossibleClear());
  EXPECT_EQ(game->TextOf(counter), Util::ConvertNumberToShort(quest.CurCount) + "/" +
                                       Util::ConvertNumberToShort(quest.MaxCount()));

  const std::string clear = game->TextOf("LabelClear");
  const float filled = Hub().questUI->Owner().FindDescendant("PBBar")->Get<ProgressBar>()->Value();
  Run("tap " + row + "/BtnBG\nwait 0.5\ntap PopupQuestDetail/BtnClaim");
  SkipThroughChest();
  ClaimChest();
  game->Wait(1);
  EXPECT_EQ(game->TextOf("LabelClear"),
            Format("{0}/{1}", Stage().QuestClearCount, Stage().MaxQuestClearCount()));
  EXPECT_NE(game->TextOf("LabelClear"), clear);
  EXPECT_GT(Hub().questUI->Owner().FindDescendant("PBBar")->Get<ProgressBar>()->Value(), filled);

  ExpectToast("BtnBar", Localize("toast_dont_enough_quest_clear_count"));
  ClearTheStageThroughTheBar();
  game->RunUntil(
      [] { return Stage().GetStageNum() == 6 && TycoonFacade::factoryMgr() != nullptr; });
  WaitForFloor();
  EXPECT_EQ(game->TextOf("LabelStage"), "6");
}

TEST_F(Hud, TheBarFollowsWhatIsBoughtWithGems) {
  StartOnStage(6, [](UserData& record) {
    StaffStage(record);
    record.AddItemCount(DataIndex::FreeCashIdx, 500);
  });
  DismissOffers();
  Run("tap BtnShop\nwait 1\ntap Tab3\nwait 1");
  for (int swipe = 0; swipe < 3 && !game->CanTap("Row103001/btnBuy"); ++swipe) {
    Run("drag 375 1000 375 300\nwait 1");
  }
  const int nuts = Nuts();
  Run("tap Row103001/btnBuy\nwait 0.5\nback\nwait 1");
  ASSERT_GT(Nuts(), nuts);
  EXPECT_EQ(game->TextOf("LabelCard"), std::to_string(Nuts()));
  EXPECT_EQ(game->TextOf("LabelCash"), std::to_string(Gems()));
  EXPECT_LT(Gems(), 500);
}

TEST_F(Hud, TheLastStagesBarSaysThereIsNoFurtherStage) {
  StartOnStage(1, [](UserData& record) {
    record.ForcedClearStage(Metadata::Stage().GetInfos(record.GameType).back().key);
  });
  ASSERT_EQ(Stage().stageInfo()->NextStageIdx, Metadata::LastIdx);
  Stage().QuestClearCount = Stage().MaxQuestClearCount();
  Hub().UpdateQuestUI();
  game->Wait(0.5);
  ExpectToast("BtnBar", Localize("toast_last_stage"));
  EXPECT_FALSE(game->IsOnScreen("PopupStageClear"));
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

TEST_F(Hud, TheClearSegmentsShareTheBarsTrackEvenly) {
  StartOnStage(5);
  auto& row = const_cast<StageRow&>(*Stage().stageInfo());
  Object& bar = Hub().questUI->Owner();
  const Grid& grid = *bar.FindDescendant("GridPBBar")->Get<Grid>();
  // The track is 654 wide, of which its rim takes 4; there are ten segments at most.
  for (const auto& [target, shown, width] : {std::tuple{5, 5, 130}, {3, 3, 216}, {12, 10, 65}}) {
    row.PossibleNextStageClearQuestValue = target;
    Hub().UpdateQuestUI();
    game->Wait(0.2);
    EXPECT_EQ(grid.CellSize().x, width) << target;
    EXPECT_EQ(std::ranges::count_if(grid.Owner().Children(), &Object::IsActiveSelf), shown)
        << target;
  }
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
  // Both locked buttons wear the same grey plate.
  EXPECT_TRUE(game->IsOnScreen("EventEnterButton/spLocked"));
  EXPECT_TRUE(game->IsOnScreen("lockBingoSpinSprite"));
  EXPECT_FALSE(game->IsOnScreen("btnEventReward"));
}

TEST_F(Hud, InAnEventTheEntryButtonLeadsHome) {
  StartOnStage(8);
  EnterTheRunningEventOnItsFourthStage();
  game->Wait(1.1);
  EXPECT_TRUE(game->IsOnScreen("eventPointBG"));
  EXPECT_FALSE(game->IsOnScreen("BingoButton"));
  EXPECT_FALSE(game->IsOnScreen("EventEnterButton/spLocked"));

  game->Tap("EventEnterButton");
  WaitForFloor();
  EXPECT_FALSE(IsEventGame());
  EXPECT_FALSE(game->IsOnScreen("eventPointBG"));
  EXPECT_FALSE(game->IsOnScreen("EventEnterButton/spLocked"));
}

TEST_F(Hud, AfterItsEventEndsTheEntryButtonCountsNoOtherEvent) {
  StartOnStage(8);
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int eventIdx = EnterTheRunningEventOnItsFourthStage();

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
  EnterTheRunningEventOnItsFourthStage();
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

TEST_F(Hud, RedDotsCallToTheCardsTheBingoAndThePrizesUntilTheyAreSeen) {
  StartOnStage(7, [](UserData& record) {
    record.AddItemCount(DataIndex::AdCoinIdx, 3 * Tuning().slot_ticket_buy_ad_count);
  });
  ASSERT_GE(Stage().Idx, Tuning().slot_start_stage) << "the bingo is open";
  game->Wait(1.1);
  // A new card lights the inventory until it has been looked at.
  EXPECT_FALSE(game->IsOnScreen("BtnInventory/RedDot"));
  const auto unowned = std::ranges::find_if(Metadata::Card().Infos(), [](const auto& entry) {
    const auto& [idx, card] = entry;
    return !card.IsEventCard() && card.Type == CARDTYPE::MANAGER && !Me::Home().GetCard(idx);
  });
  ASSERT_NE(unowned, Metadata::Card().Infos().end());
  Me::Home().AddItemCount(unowned->first, 1);
  game->Wait(0.2);
  EXPECT_TRUE(game->IsOnScreen("BtnInventory/RedDot"));
  Run("tap BtnInventory\nwait 1\nback\nwait 1");
  EXPECT_FALSE(game->IsOnScreen("BtnInventory/RedDot"));

  // The bingo calls while its tickets can be had for ad coins.
  EXPECT_TRUE(game->IsOnScreen("BingoButton/RedDot"));
  Run("tap BingoButton\nuntil PopupBingoSpin\nwait 1");
  for (int ticket = 0; ticket < Tuning().slot_ticket_limit; ++ticket) {
    Run("tap ticketGetButton\nwait 0.3");
  }
  EXPECT_EQ(Me::Home().remainAdTicketBuyCount, 0);
  Run("back\nwait 1.5");
  EXPECT_FALSE(game->IsOnScreen("BingoButton/RedDot"));

  // The prizes call once the event's points reach a step of its pass.
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  EXPECT_FALSE(game->IsOnScreen("btnEventReward/RedDot"));
  UserData& event = Me::GetHomeType(eventIdx);
  event.ForcedClearStage(DataIndex::StageBaseIdx + 2);
  event.eventData.pointPassValue = BigInt::Pow(10, 9);
  event.SaveData();
  game->Wait(1.1);
  EXPECT_TRUE(game->IsOnScreen("btnEventReward/RedDot"));
}

TEST_F(Hud, TheEventButtonCountsDownAndTheTradeRestsAfterATrade) {
  StartOnStage(8, [](UserData& record) {
    record.AddItemCount(record.CurrentStageData->stageInfo()->ManagerLevels.at(0).cardIdx,
                        3 * Tuning().exchange_count);
  });
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int eventIdx = calendar.GetIsEventIdx(/*onlyEvent=*/true);
  game->Wait(1.1);
  const std::string left = game->TextOf("EventEnterButton/lbTime");
  EXPECT_EQ(left, calendar.GetEventRemainTimeStr(eventIdx, /*pre=*/false));
  Host::Current().clock.Advance(kSecondsPerDay);
  game->Wait(1.1);
  EXPECT_NE(game->TextOf("EventEnterButton/lbTime"), left);
  EXPECT_EQ(game->TextOf("EventEnterButton/lbTime"),
            calendar.GetEventRemainTimeStr(eventIdx, /*pre=*/false));

  Tuning().exchange_time = 5;
  Run("tap ExchangeButton\nuntil PopupNutExchange/btnExchange 2\nwait 0.5");
  Run("tap PopupNutExchange/btnExchange\nwait 0.2");
  EXPECT_FALSE(game->IsOnScreen("ExchangeButton"));
  Run("until PopupNutExchangeReward/btnOK 6\nwait 0.5\ntap PopupNutExchangeReward/btnOK");
  Run("until ExchangeButton 6");
  EXPECT_FALSE(game->IsOnScreen("ExchangeButton/hint")) << "the hint is given once a run";
}

TEST_F(Hud, ThePartTimeButtonCountsTheRechargeDownToTheNextBatch) {
  StartOnStage(8);
  TycoonFacade::ChangeGame(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true));
  WaitForFloor();
  // Part-timers from the first stage, one to a batch.
  Tuning().parttime_start_stage = DataIndex::FirstStageIdx;
  Tuning().parttime_start_manager = 99;
  Tuning().parttime_maxcount = 1;
  EventData& hires = Me::Home().eventData;
  hires.EmployCnt = 0;
  TycoonFacade::ReloadFloor();
  WaitForFloor();
  const auto dismiss = [this] {
    game->Wait(1.5);
    DismissOffers();
  };
  dismiss();
  EXPECT_FALSE(game->IsOnScreen("PartTimeButton/objRemainTime"));
  Run("tap PartTimeButton\nuntil PopupPartTime 2");
  dismiss();

  Run("tap Press/Seat/ObjectFloor/PartTime\nwait 1\ntap btnAdFree\nwait 5");
  ASSERT_EQ(hires.RemainEmployCnt(), 0);
  dismiss();
  EXPECT_TRUE(game->IsOnScreen("PartTimeButton/objRemainTime"));
  const auto remaining =
      hires.EmployCoolStartSec + hires.EmployCoolTimeSec - GameTime::UtcSeconds();
  EXPECT_EQ(game->TextOf("PartTimeButton/objRemainTime"),
            TimeUtil::GetTimeTopStringFromIntSec(static_cast<int>(remaining), 2));

  Host::Current().clock.Advance(static_cast<double>(remaining));
  game->Wait(0.2);
  EXPECT_FALSE(game->IsOnScreen("PartTimeButton/objRemainTime"));
  EXPECT_EQ(hires.RemainEmployCnt(), 1);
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

TEST_F(Hud, TheOptionsOfferOnlyLinksThatLeadSomewhere) {
  StartOnStage(4);
  // Contact allowed, but the window gives its button nothing to do.
  Assets::Current().Overlay("GameConf.json", R"({"ShowContact": true})");
  Run("tap BtnOption\nuntil PopupOption\nwait 0.5");
  for (const char* link : {"btnTerms", "btnPrivacy", "btnQQ", "btnContact"}) {
    EXPECT_FALSE(game->IsOnScreen(link)) << link << " with no address, chat group or action";
  }

  StartOnStage(4, {}, {"web_url=https://example.org"});
  Run("tap BtnOption\nuntil PopupOption\nwait 0.5\ntap btnTerms\ntap btnPrivacy");
  EXPECT_THAT(
      Host::Current().device.OpenedLinks(),
      ElementsAre("https://example.org/tos.html", "https://example.org/PrivacyPolicy.html"));
  EXPECT_FALSE(game->IsOnScreen("btnQQ"));
  Run("tap PopupOption/btnClose\nwait 1");

  // A device with a chat group offers it, and a tap asks the device to open it.
  RecordingBridge& bridge = RecordingBridge::Install();
  bridge.Answer("hasQQGroup", true);
  Run("tap BtnOption\nuntil PopupOption\nwait 0.5\ntap btnQQ");
  EXPECT_THAT(bridge.TakeCalls(), Contains("joinQQGroup[]"));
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

TEST_F(Hud, TheStageThatAsksForAReviewIsReachedByPlay) {
  StartOnStage(8, [](UserData& record) {
    for (const auto& [idx, card] : Metadata::Card().Infos()) {
      if (!card.IsEventCard()) record.AddItemCount(idx, 1);
    }
  });
  ASSERT_EQ(Stage().stageInfo()->NextStageIdx, Tuning().review_appear_stage);
  ClearTheStageThroughTheBar();
  Run("until PopupReview 30\nwait 1\nback\nwait 0.5");
  EXPECT_TRUE(game->IsOnScreen("PopupReview")) << "it wants an answer";
  Run("tap PopupReview/noBtn\nwait 1");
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
  const int eventIdx = EnterTheRunningEventOnItsFourthStage();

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
