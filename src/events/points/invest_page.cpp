/*
 * Fills a list with a cell per invest row and carries out the purchases that the cells ask for. A
 * tap arrives through a cell's signal at the purchase handler, which checks level and points in
 * the event's record and then books the level and the cost there. After that the change goes out
 * to the factory floor and back into the cells. The event type that was last set picks the record
 * that pays.
 */
#include "events/points/invest_page.h"

#include "core/const_string.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/scene/sorting.h"
#include "engine/widgets/scroll_view.h"
#include "events/points/item_invest.h"
#include "events/station/event_point_ui.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory_controller.h"
#include "floor/overlay/factory_ui.h"
#include "floor/overlay/machine_ui.h"
#include "floor/rails/start_rail.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/events/event_invest_info.h"
#include "tables/metadata.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

void ApplyToFloor() {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const FactoryUI* overlay = TycoonFacade::factoryUI();
  // The purchase is already in the record at this point, so with no floor or overlay to show it
  // there is nothing left to do.
  if (floor == nullptr || overlay == nullptr) return;
  floor->startRail->FController->UpgradeCreatTime(Me::Home().CurrentStageData->CreateFactoryLevel);
  overlay->MoldMachineUI->refreshData();
  if (EventPointUI* widget = overlay->GetEventPointUI()) widget->RedrawAll();
}

}  // namespace

CW_COMPONENT(InvestPage);

void InvestPage::Bind(Binder& bind) {
  bind.Ref("scrollInvest", scrollInvest);
  bind.Ref("gridInvest", gridInvest);
  bind.Ref("prefInvestItem", prefInvestItem);
}

void InvestPage::setInvestData(int type) {
  eventType = type;
  for (const EventInvestRow& row : Metadata::EventInvest().GetInvestList()) {
    // Cells are found by row index, so a second call refills them and adds none. A new cell goes
    // to the end of the list, so the rows have to come in index order from 0.
    ItemInvest& cell = row.index < std::ssize(mInvestItems) ? *mInvestItems[row.index] : AddCell();
    cell.SetData(row, eventType);
  }
  scrollInvest->ResetPosition();
}

ItemInvest& InvestPage::AddCell() {
  auto& cell = *Instantiate<ItemInvest>(*prefInvestItem, gridInvest.Get());
  cell.Owner().SetName(Format("Invest{0}", mInvestItems.size()));
  // Connected once, as the cell is made. Refilling a cell does not connect it again, which would
  // buy twice per tap.
  cell.onLevelUpEvent.Connect(this, &InvestPage::onLevelUpEvent);
  mInvestItems.emplace_back(&cell);
  return cell;
}

void InvestPage::refreshData() {
  for (const Handle<ItemInvest>& cell : mInvestItems) cell->refreshData();
}

void InvestPage::onLevelUpEvent(const EventInvestRow& row) {
  EventData& event = Me::GetHomeType(eventType).eventData;
  if (event.GetInvestLevel(row.index) >= row.TotalLevel()) return;
  // Read before the level goes up, because the price depends on the level: afterwards this would
  // be the price of the level after.
  const int price = ItemInvest::PriceOf(row, event);
  if (event.point < price) {
    TycoonFacade::mainUI()->ShowToast("toast_money_lack");
    return;
  }
  event.InvestLevelUp(row.index);
  event.AddPoint(-price);

  SoundManager::Play(ConstString::StrSFXLevelup);
  if (row.invest_type == INVEST_TYPE::UPGRADE_SPEED) ShowSpeedup(row.target);
  ApplyToFloor();
  // The other cells need this too, as fewer points are left and their buttons may have to go dark.
  refreshData();
}

void InvestPage::ShowSpeedup(int layer) {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  if (floor == nullptr || floor->GetRailForIndex(layer) == nullptr) return;
  // Alpha hides the window but leaves it open. The callback brings it back, unless the window has
  // gone by then.
  Panel& window = *Owner().GetInParents<Panel>();
  window.SetAlpha(0);
  TycoonFacade::mainUI()->ShowSpeedup(layer,
                                      WhileAlive(&window, [&window] { window.SetAlpha(1); }));
}

}  // namespace cw
