#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/screen.h"
#include "engine/scene/object.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/stage/quest_data.h"
#include "support/journey.h"
#include "support/record_fixture.h"

namespace cw {

/// A journey that begins on a later stage, and knows its way through a chest.
class RewardJourney : public Journey {
 protected:
  using Arrangement = std::function<void(UserData&)>;

  /// With the tutorial done, unless `arrange` says otherwise.
  void StartOnStage(int number, Arrangement arrange = {}, std::vector<std::string> settings = {}) {
    Start(std::move(settings));
    WaitForFloor();
    UserData& record = Me::Home();
    record.ForcedClearStage(DataIndex::StageBaseIdx + number);
    record.SetMaxTutorialFlag();
    if (arrange) arrange(record);
    game->Restart();
    WaitForFloor();
  }

  void WaitForFloor() {
    game->Step();
    ASSERT_TRUE(game->RunUntil(
        [] { return TycoonFacade::factoryMgr() != nullptr && !Hub().IsLoadingScreenUp(); }));
    game->Wait(0.5);
  }

  /// From the closed box to the grid of everything in it.
  void SkipThroughChest() {
    Run(R"(wait 0.5
           tap PopupReward/BtnStart
           wait 0.7
           tap PopupReward/BtnTouch
           tap PopupReward/BtnSkip
           wait 0.5)");
  }

  void ClaimChest() {
    Run(R"(until PopupReward/BtnExit
           wait 0.3
           tap PopupReward/BtnExit)");
  }

  /// The second tap lands on whatever is there by then.
  void DoubleTap(std::string_view name) {
    const Vec2 centre = game->Until(name).ScreenPosition();
    game->Tap(name);
    game->Tap(Vec2{centre.x, Screen::Current().Size().y - centre.y});
  }

  static MainUI& Hub() { return *TycoonFacade::mainUI(); }
  static StageData& Stage() { return *Me::Home().CurrentStageData; }
  static int Nuts() { return Me::Home().GetUpgradeItem(); }
  static int Gems() { return Me::Home().GetCash(); }
};

}  // namespace cw
