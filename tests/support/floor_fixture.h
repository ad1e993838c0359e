#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory.h"
#include "floor/machines/factory_controller.h"
#include "floor/machines/factory_slot.h"
#include "floor/products/rail_object.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "ui/popup/back_button_listener.h"

namespace cw {

/// A journey on the factory floor, with short ways to its parts.
class FloorFixture : public Journey {
 protected:
  /// Stands on a main-game stage, past the tutorial, with the record as `arrange` leaves it.
  void StartOnStage(int number, const std::function<void(UserData&)>& arrange = {}) {
    Run("until Press\n wait 2");
    ReadSpeeches();
    UserData& record = Me::Home();
    if (number > 1) record.ForcedClearStage(StageInfo::kIdxBase + number);
    record.SetMaxTutorialFlag();
    if (arrange) arrange(record);
    TycoonFacade::mainUI()->ClearTutorialArrows();
    TycoonFacade::ReloadFloor();
    game->Step();
    game->RunUntil([] { return !TycoonFacade::mainUI()->IsLoadingScreenUp(); });
    game->Wait(1);
    back_button_listener::Clear();
    game->Wait(1);
  }

  /// Taps through the tutorial's panel, if one is up.
  void ReadSpeeches() {
    for (int taps = 0; taps < 20 && game->CanTap("Cover"); ++taps) Run("tap Cover\n wait 0.3");
  }

  static FactoryMgr& Floor() { return *Handle(TycoonFacade::factoryMgr()); }
  static StageData& Stage() { return *Me::Home().CurrentStageData; }
  static FactoryController& Press() { return *Floor().startRail->FController; }
  static SideRail& Line(int layer) { return *Handle(Floor().GetSideRail(layer)); }
  static FactorySlot& Slot(int layer, int index) { return *Line(layer).factory->Slots.at(index); }
  static int CakeCount() { return static_cast<int>(Floor().ActiveRailObjects().size()); }

  /// Taps the press once it is ready, and returns the cake that it drops.
  RailObject& PressCake() {
    game->RunUntil([] { return Press().possibleCreate(); });
    const int before = CakeCount();
    game->Tap("PressTap");
    if (!game->RunUntil([before] { return CakeCount() > before; }, 1)) game->Fail("no cake came");
    return *Floor().ActiveRailObjects().back();
  }

  void AwaitSlot(const FactorySlot& slot, FactorySlot::SLOTSTATE state) {
    if (!game->RunUntil([&] { return slot.State() == state; })) game->Fail("the slot is stuck");
  }

  /// The gold gained until the floor is empty.
  BigInt SellOut() {
    const BigInt before = Me::Home().GetGold();
    if (!game->RunUntil([] { return CakeCount() == 0; }, 300)) game->Fail("a cake is stuck");
    return Me::Home().GetGold() - before;
  }
};

}  // namespace cw
