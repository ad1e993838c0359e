/*
 * Builds the floor of the current stage in `Init`, then steps the pan and the cakes each frame.
 * The press rail goes first into `sideRails`, and each line takes its place and direction from the
 * rail before it, so the list runs as the floor does, from the top down. `UpdateLastRail` splits
 * that list at the first closed line: the shop moves behind the last opened one, and the next is
 * offered. The look-ups by layer, seat and card search the same list. The camera's signals bring
 * in touches, widget updates and a new background after a refit.
 */
#include "floor/factory_mgr.h"

#include <algorithm>
#include <utility>

#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "events/station/factory_event_point.h"
#include "floor/background.h"
#include "floor/camera/camera_manager.h"
#include "floor/floor_names.h"
#include "floor/machines/line_setup.h"
#include "floor/overlay/factory_ui.h"
#include "floor/overlay/machine_ui.h"
#include "floor/overlay/related_ingame_ui.h"
#include "floor/products/rail_object.h"
#include "floor/rails/end_rail.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/side/part_time_button.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/factory/product_info.h"
#include "tables/metadata.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {
namespace {

constexpr std::string_view kSideRailTemplate = "Prefabs/Factory/Rail/SideRail";
constexpr std::string_view kOtherGameTemplate = "Prefabs/AddOtherGame";
/// The camera's reach counts the press and the shop as lines.
constexpr int kExtraCameraLines = 2;
/// How far below the last line's end the garden begins: room for the shop, its bonus board and
/// the event station once every line is open.
constexpr float kGardenBelowLastLine = 7.5f;

std::string CakePicture(int id) { return "Cake" + std::to_string(id); }

// A mold card fits by layer alone, whatever its index. The other listed types compare the index
// with what the rail holds, and an unlisted type fits no rail.
bool HasCard(const BaseRail& rail, CARDTYPE type, int cardIdx) {
  switch (type) {
    case CARDTYPE::MOLD:
      return rail.layerIndex() == TycoonHelper::MoldLayerIndex;
    case CARDTYPE::MANAGER:
      return rail.ManagerCardIdx() == cardIdx;
    case CARDTYPE::MACHINE:
      return rail.MachineCardIdx() == cardIdx;
    case CARDTYPE::SLOT:
      return rail.SlotCardIdx() == cardIdx;
    case CARDTYPE::SPECIAL:
      return rail.SpecialCardIdx() == cardIdx;
    default:
      return false;
  }
}

template <class Test>
BaseRail* FindRail(const std::vector<Handle<BaseRail>>& rails, Test test) {
  const auto found = std::ranges::find_if(rails, [&](const auto& rail) { return test(*rail); });
  return found != rails.end() ? found->Get() : nullptr;
}

}  // namespace

CW_COMPONENT(FactoryMgr);

void FactoryMgr::Bind(Binder& bind) {
  bind.Ref("Background", background);
  bind.Ref("Dim", dimObject);
  bind.Ref("StartRail", startRail);
  bind.Ref("EndRail", endRail);
  bind.Ref("SideRailContainer", SideRailContainer);
  bind.Ref("RailObjectContainer", RailObjectContainer);
  bind.Ref("stationAnchor", stationAnchor);
  bind.Ref("relatedAnchor", relatedAnchor);
  bind.Ref("otherGameAnchor", otherGameAnchor);
  bind.Ref("otherGameEventAnchor", otherGameEventAnchor);
}

void FactoryMgr::OnCreate() { SetActive(dimObject, false); }

void FactoryMgr::OnUpdate() {
  const float dt = deltaTime();
  MovingPan(dt);
  // By index: a cake that runs out of rails is sold, and leaves the list, inside its step.
  for (std::size_t i = 0; i < activeRailObjects.size(); ++i) activeRailObjects[i]->Advance(dt);
}

void FactoryMgr::OnDestroy() {
  for (const int id : cakeList) TycoonResources::GetInstance().RemoveSprite(CakePicture(id));
}

// Lifting the dim also brings the HUD back. A first ride that is cut short can't give back the
// lock it holds, so the lock is released here once the routine has stopped.
void FactoryMgr::ClearStage() {
  if (isActiveDim) ActiveDim(false);
  if (!firstRide) return;
  StopRoutine(firstRide);
  TycoonFacade::SetLock(false);
}

// The record, its stage row and its product row are checked before anything is built; if one is
// missing, the floor stays without lines.
void FactoryMgr::Init() {
  BaseGameMgr::Init();
  Ports::Connect<FloorPort>(this);

  const std::shared_ptr<StageData> stage = Me::Home().CurrentStageData;
  if (!stage) return LogError("currentStageData is null");
  const StageRow* row = stage->stageInfo();
  if (row == nullptr) return LogError("stageInfo is null, key: {}", stage->Idx);
  const ProductRow* product = stage->productInfo();
  if (product == nullptr) return LogError("productInfo is null, key: {}", stage->Idx);

  ConnectCamera();
  // The order matters from here: the lines copy the topping and the picture that `LoadProduct`
  // sets, and the background measures the camera's bounds and the last rail's end, which
  // `BuildRails` settles.
  LoadProduct(*product);
  BuildRails(*stage, *row);
  BuildBackground(*row);
  if (!IsEventGame() && row->key == Metadata::Stage().GetFirstStageIdx(kMainGameType)) HideSeats();
  if (FactoryUI* ui = TycoonFacade::factoryUI())
    ui->MoldMachineUI->Init(nullptr, stage, productImage);

  CreateEventPoint();
  CreateRelatedPosObj();
  if (!TycoonFacade::IsChinese() && Tuning().house_link_on_off != 0) CreateOtherGameObj();
}

void FactoryMgr::ConnectCamera() {
  CameraManager* camera = cameraManager();
  if (camera == nullptr) return;
  camera->InitEvents(nullptr, nullptr);
  camera->OnEventTouch.Connect(this, &FactoryMgr::UpdateTouch);
  camera->OnEventUIs.Connect(this, &FactoryMgr::UpdateUI);
  // A taller view reaches further down, and the floor's tiles must reach as far.
  camera->OnEventFitted.Connect(this, [this] {
    const std::shared_ptr<StageData> stage = Me::Home().CurrentStageData;
    if (const StageRow* row = stage ? stage->stageInfo() : nullptr) BuildBackground(*row);
  });
}

void FactoryMgr::LoadProduct(const ProductRow& product) {
  cakeList = product.Cakes;
  toppings = product.Toppings;
  productImage = product.getProductImg(0);
  for (const int id : cakeList) {
    TycoonResources::GetInstance().GetLoadSprite(FloorNames::kCakeFolder, CakePicture(id));
  }
}

void FactoryMgr::BuildRails(const StageData& stage, const StageRow& row) {
  startRail->Init(row.RailAni, TycoonHelper::MoldLayerIndex, stage.CreateFactoryLevel,
                  row.MachineColor, stage.CreateManagerIdx,
                  stage.GetManagerPrice(TycoonHelper::MoldLayerIndex),
                  [this] { CreateRailObject(); });
  // Must go in before the lines: `CreateSideRail` dereferences the last rail of the list to find
  // where its own begins. Each line then hangs on the one made before it, so the order of the walk
  // below becomes the order on the floor.
  sideRails.emplace_back(startRail);
  for (const auto& [layer, line] : stage.FactoryDatas) {
    CreateSideRail(row.RailAni, row.MachineColor, layer, line);
  }
  UpdateLastRail();

  const int lineCount = static_cast<int>(stage.FactoryDatas.size());
  endRail->Init(row.RailAni, lineCount);
  // Brings the lines, the press and the shop to the tuned speed together; a tuned value of 0 or
  // less keeps the old one.
  ChangeRailMoveTime(Tuning().conveyor_speed);
  if (CameraManager* camera = cameraManager()) {
    camera->ResetCameraBound(lineCount + kExtraCameraLines);
  }
}

// Runs again after each refit. The garden is measured from the last line in the record, opened or
// not: if that ends at -40, it begins at -47.5.
void FactoryMgr::BuildBackground(const StageRow& row) {
  const CameraManager* camera = cameraManager();
  if (camera == nullptr) return;
  background->Init(row.BGColor, row.BGWall, row.BGTile,
                   Background::TileCount(camera->BoundMinY(), camera->BoundMaxY()));
  background->EndFloorAt(GetLastRail()->GetEndPos().y - kGardenBelowLastLine);
}

void FactoryMgr::HideSeats() {
  for (const auto& rail : sideRails) rail->Seat()->ActiveForTutorial(false);
}

// Layers count from 1, the list from 0. With 3 toppings, layer 1 takes the first and layer 3 the
// third, while layer 4 falls back to the first. The view points into `toppings`, so a caller that
// keeps it must copy it.
std::string_view FactoryMgr::ToppingOf(int layerIndex) const {
  if (toppings.empty()) return {};
  const bool isListed = layerIndex >= 1 && layerIndex <= std::ssize(toppings);
  return toppings[isListed ? layerIndex - 1 : 0];
}

// Continues the zigzag: the line starts where the previous one ends and runs the other way. The
// list must already hold a rail and a stage must be current, as both are dereferenced. If the
// template gives no rail, the list is left unchanged.
BaseRail* FactoryMgr::CreateSideRail(std::string_view railAni, std::string_view machineColor,
                                     int layerIndex, const std::shared_ptr<FactoryData>& data) {
  auto* rail = Instantiate<SideRail>(kSideRailTemplate, SideRailContainer.Get());
  if (rail == nullptr) return nullptr;
  rail->Owner().SetName("Line" + std::to_string(layerIndex));

  const BaseRail& previous = *GetLastRail();
  const LineSetup setup{
      .data = data,
      .layerIndex = layerIndex,
      .dir = Opposite(previous.Direction()),
      .machineColor = std::string(machineColor),
      .topping = std::string(ToppingOf(layerIndex)),
      .managerEquipPrice = Me::Home().CurrentStageData->GetManagerPrice(layerIndex),
  };
  // The belt's speed is a ratio: a move time of half the default gives 2.
  rail->Init(railAni, setup, productImage, previous.GetEndPos(),
             TycoonHelper::DefaultRailMoveTime / railMoveTime, [this] { UpdateLastRail(); });
  sideRails.emplace_back(rail);
  return rail;
}

// Takes the opened rails to stand together at the front of the list. With layers 0 to 2 open and 3
// closed, the shop goes behind layer 2 and layer 3 shows its offer. Nothing happens while the
// press itself is closed.
void FactoryMgr::UpdateLastRail() {
  const auto firstClosed =
      std::ranges::find_if(sideRails, [](const auto& rail) { return !rail->IsOpened(); });
  if (firstClosed == sideRails.begin()) return;

  const BaseRail& lastOpened = **std::prev(firstClosed);
  // A repeated call finds its own layer here and leaves the shop alone. The first call finds -1,
  // which counts as a change for the shop but not for the pan below.
  const int wasLastLayer = std::exchange(lastRailLayer, lastOpened.layerIndex());
  if (wasLastLayer != lastOpened.layerIndex()) {
    endRail->Reset(Opposite(lastOpened.Direction()), lastOpened.GetEndPos());
  }
  if (firstClosed == sideRails.end()) return;
  auto* line = dynamic_cast<SideRail*>(firstClosed->Get());
  if (line == nullptr) return;
  line->ActiveEmptyUI(true);
  // The next line's offer appears where the player happens to look, perhaps held up by the HUD
  // over its line below: the floor follows it there.
  const bool hasJustOpened = wasLastLayer != -1 && wasLastLayer != lastOpened.layerIndex();
  if (hasJustOpened) PanUpBy(line->OfferLift());
}

// The last rail built, which may still be closed; `UpdateLastRail` finds the last opened one.
BaseRail* FactoryMgr::GetLastRail() const {
  return sideRails.empty() ? nullptr : sideRails.back().Get();
}

BaseRail* FactoryMgr::GetRailForIndex(int layer) const {
  return FindRail(sideRails, [layer](const BaseRail& rail) { return rail.layerIndex() == layer; });
}

SideRail* FactoryMgr::GetSideRail(int layer) const {
  return dynamic_cast<SideRail*>(GetRailForIndex(layer));
}

FactoryManager* FactoryMgr::GetSeat(int layer) const {
  const BaseRail* rail = GetRailForIndex(layer);
  return rail != nullptr ? rail->Seat() : nullptr;
}

// The card's type comes from its table row and decides what is compared on each rail. An unknown
// card gives null.
BaseRail* FactoryMgr::GetRail(int cardIdx) const {
  const CardRow* card = Metadata::Card().GetInfo(cardIdx);
  if (card == nullptr) return nullptr;
  return FindRail(sideRails,
                  [&](const BaseRail& rail) { return HasCard(rail, card->Type, cardIdx); });
}

// The negated test also turns away NaN. Belts take a ratio and cakes take seconds: at twice the
// default time the belts run at 0.5. The time is kept for lines created later.
void FactoryMgr::ChangeRailMoveTime(float moveTime) {
  if (!(moveTime > 0)) return;
  railMoveTime = moveTime;
  const float beltSpeed = TycoonHelper::DefaultRailMoveTime / moveTime;
  for (const auto& rail : sideRails) rail->ChangeRailTimeScale(beltSpeed);
  endRail->ChangeRailTimeScale(beltSpeed);
  for (const auto& product : activeRailObjects) product->ChangeTotalMoveTime(moveTime);
}

void FactoryMgr::refreshFactoryManagerState() {
  if (!IsEventGame()) return;
  for (const auto& rail : sideRails) {
    if (rail->IsOpened() && !rail->Seat()->IsEquiped()) rail->Seat()->UpdateParttimeState();
  }
  if (const MainUI* mainUI = TycoonFacade::mainUI()) mainUI->btnPartTime->RefreshState();
}

void FactoryMgr::CreateEventPoint() {
  if (!IsEventGame()) return;
  // A reference, so the raised level is written back to the record and not just shown.
  int& level = Me::Home().eventData.pointLevel;
  level = std::max(level, TycoonHelper::DefaultLevel);
  eventPointObj = Instantiate<FactoryEventPoint>(FactoryEventPoint::kTemplate, stationAnchor.Get());
  if (eventPointObj) eventPointObj->SetInfo(level);
}

void FactoryMgr::CreateRelatedPosObj() {
  objRelatedPos = &Object::Create("RelatedPos", relatedAnchor.Get());
}

void FactoryMgr::CreateOtherGameObj() {
  // The stage threshold holds for the main game alone; an event game shows the link at any stage,
  // on its own anchor.
  if (!IsEventGame() && Me::Home().CurrentStageIdx() < Tuning().house_link_appear_stage) return;
  const Handle<Object>& anchor = IsEventGame() ? otherGameEventAnchor : otherGameAnchor;
  OtherGameObj = Instantiate(kOtherGameTemplate, anchor.Get());
}

void FactoryMgr::ShowCardAddon(int cardIdx, CARDTYPE type) {
  BaseRail* rail = GetRail(cardIdx);
  if (rail == nullptr) return;
  if (type == CARDTYPE::MACHINE) rail->UpdateMachineAddon(true);
  if (type == CARDTYPE::SLOT) rail->UpdateSlotAddon(true);
  if (type == CARDTYPE::SPECIAL) rail->UpdateSpecialAddon(true);
}

void FactoryMgr::CheckStationManager() {
  if (eventPointObj) eventPointObj->checkManager();
}

void FactoryMgr::CheckStationRare() {
  if (eventPointObj) eventPointObj->checkRare();
}

void FactoryMgr::RedrawRelatedValue() {
  const FactoryUI* ui = TycoonFacade::factoryUI();
  if (ui != nullptr && ui->GetRelatedIngameUI() != nullptr) ui->GetRelatedIngameUI()->redrawValue();
}

}  // namespace cw
