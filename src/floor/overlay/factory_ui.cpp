/*
 * Creates the widgets that stand over a floor and moves them, on each position update, to the UI
 * points over their floor objects. Cooltime bars circulate between an active list and a pool:
 * ShowCooltimeObj takes one out, and the bar's own Hide brings it back through ReturnCooltime. The
 * event card is first placed over its station, then raised clear of the HUD, then raised off any
 * offer it lands on. That order matters, since each step measures where the one before left the
 * card.
 */
#include "floor/overlay/factory_ui.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/game_type.h"
#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/label.h"
#include "events/station/event_point_ui.h"
#include "events/station/factory_event_point.h"
#include "floor/camera/camera_manager.h"
#include "floor/factory_mgr.h"
#include "floor/overlay/carry_ui.h"
#include "floor/overlay/cooltime_ui.h"
#include "floor/overlay/factory_slot_purchase_tooltip.h"
#include "floor/overlay/machine_empty_ui.h"
#include "floor/overlay/machine_multiple.h"
#include "floor/overlay/machine_ui.h"
#include "floor/overlay/related_ingame_ui.h"
#include "floor/rails/side_rail.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/boosts/fly_ads_object.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "ui/controls/ui_safe_area_offset_controller.h"
#include "ui/drawn_parts.h"

namespace cw {
namespace {

constexpr std::string_view kMachineTemplate = "Prefabs/UI/Floor/MachineUI";
constexpr std::string_view kMachineEmptyTemplate = "Prefabs/UI/Floor/MachineEmptyUI";
constexpr std::string_view kMultipleTemplate = "Prefabs/UI/Floor/MachineMultiple";

constexpr int kFirstBonusPanelStage = 4;
constexpr float kDimmedAlpha = 0.15f;
constexpr Vec2 kOneUnitUp{0, 1};

/// The bonus board belongs to the main game, from its fourth stage on.
bool HasBonusBoard() {
  return !IsEventGame() &&
         Me::Home().CurrentStageIdx() - StageInfo::kIdxBase >= kFirstBonusPanelStage;
}

/// The point of the UI that lies over an object of the floor.
Vec2 Over(const Object& floorObject, Vec2 offset = {}) {
  // The offset is added before the conversion, so kOneUnitUp is one unit of the floor, not of the
  // UI.
  return UIRoot::FromFloor(floorObject.WorldPosition() + offset);
}

}  // namespace

CW_COMPONENT(FactoryUI);

void FactoryUI::Bind(Binder& bind) {
  bind.Ref("ObjectCommonRoot", ObjectCommonRoot);
  bind.Ref("frontRoot", frontRoot);
  bind.Ref("MoldMachineUI", MoldMachineUI);
  bind.Ref("TransModlMachineUI", TransModlMachineUI);
  bind.Ref("TransMoldMachineFX", TransMoldMachineFX);
  bind.Ref("TransBtn", TransBtn);
  bind.Ref("slotTooltip", slotTooltip);
  bind.Ref("relatedIngameUI", relatedIngameUI);
  bind.Ref("btnMax", btnMax);
  bind.Ref("spMaxOnBg", spMaxOnBg);
  bind.Ref("spMaxRound", spMaxRound);
  bind.Ref("lbMaxOnOff", lbMaxOnOff);
  bind.Value("knob-on", knobOn);
  bind.Value("knob-off", knobOff);
  bind.Ref("LeftAnchor", LeftAnchor);
  bind.Ref("RightAnchor", RightAnchor);
  bind.Ref("FlyAdsObject", flyAdsObject);
  bind.Click("OnClickMax", &FactoryUI::OnClickMax);

  bind.OptionalRef("carryUI", carryUI);
  // A layout may leave out the carrier, but with it the three anchors are required, as
  // PlaceCarrier dereferences them unchecked.
  if (!carryUI) return;
  bind.Ref("TransCarryUpBtn", TransCarryUpBtn);
  bind.Ref("TransCarryPackageLabel", TransCarryPackageLabel);
  bind.Ref("TransCarryTruckLabel", TransCarryTruckLabel);
}

void FactoryUI::Init() {
  // Must come before UpdateUIs below, which does nothing until the base class has its camera
  // manager.
  BaseGameUI::Init();
  DrawMaxToggle();
  relatedIngameUI->redrawValue();
  SetActive(relatedIngameUI, HasBonusBoard());
  if (IsEventGame()) CreateEventPointUI();
  InitFlyAdsObject();
  UpdateUIs(0);
}

void FactoryUI::OnStart() { InitFlyAdsObject(); }

void FactoryUI::InitFlyAdsObject() {
  // The anchors hang from the safe area's group, a sibling of the balloon.
  const auto beside = [](const Object& anchor) {
    return anchor.Parent()->LocalPosition() + anchor.LocalPosition();
  };
  flyAdsObject->Init(Me::Home().CurrentStageData, static_cast<float>(Tuning().Ad_fly_cool),
                     beside(*LeftAnchor), beside(*RightAnchor), Tuning().Ad_fly_time);
}

void FactoryUI::CreateEventPointUI() {
  pointUI = Instantiate<EventPointUI>(EventPointUI::kTemplate, ObjectCommonRoot.Get());
  if (pointUI) pointUI->RedrawAll();
}

void FactoryUI::UpdateUIPositions(float /*dt*/) {
  for (const Handle<CooltimeUI>& bar : activeCooltimes) {
    // A bar that is gone, or that has no object to follow, is passed over and stays where it is.
    if (bar && bar->worldParent() != nullptr) bar->SetPos(Over(*bar->worldParent()));
  }
  if (const Object* slot = slotTooltip->parent()) slotTooltip->UpdateUIPos(Over(*slot));
  // The rest stands over a stage's machines and shop.
  if (!Me::Home().CurrentStageData) return;
  MoldMachineUI->UpdatePos(Over(*TransModlMachineUI), Over(*TransBtn),
                           Over(*TransMoldMachineFX, kOneUnitUp));
  if (carryUI) PlaceCarrier();
  PlaceBelowShop();
}

void FactoryUI::PlaceCarrier() {
  carryUI->UpdateUIPos(Over(*TransCarryUpBtn), Over(*TransCarryPackageLabel),
                       Over(*TransCarryTruckLabel, kOneUnitUp));
}

void FactoryUI::PlaceBelowShop() {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  if (floor == nullptr) return;
  const Object* anchor = floor->GetRelatedPos();
  if (anchor != nullptr && HasBonusBoard()) {
    // The x is fixed at 0, so the board follows only the height of its anchor.
    relatedIngameUI->UpdatePos({0, Over(*anchor).y - BoardLowering(*floor)});
  }
  const FactoryEventPoint* station = floor->GetEventPoint();
  if (station != nullptr && pointUI) {
    pointUI->UpdatePos(Over(station->Owner()));
    // The box's count stays over the box wherever the box shows; the level card alone is held.
    Object& box = pointUI->PointBox();
    const std::optional<Rect> boxDrawn = DrawnBounds(box);
    // Judged before the card is raised: afterwards the box could seem to show only because it had
    // been pushed into the open band. It counts as showing when its lower edge is at or above the
    // band's.
    const bool boxShows = boxDrawn && boxDrawn->min.y >= OpenBandOver(*boxDrawn).min.y;
    const Vec2 boxPlace = box.WorldPosition();
    // Offers matter only once the HUD has pushed the card up, as that is what can bring it onto
    // them.
    if (HoldClearOfHud(pointUI->Owner()) > 0) StandOnHeldOffers(pointUI->Owner());
    // Undoes the raise for the box alone. A box that was covered keeps its new place with the
    // card.
    if (boxShows) box.SetWorldPosition(boxPlace);
  }
}

float FactoryUI::BoardLowering(const FactoryMgr& floor) {
  // The floor that a taller screen shows between its safe area's bottom edge and the design
  // screen's: the board starts as far above that edge as the design screen starts it, and the
  // first pull of the floor brings it to its place, from which it follows the floor.
  const Screen& screen = Screen::Current();
  // The insets come in pixels, so this factor brings them to the measure of the screen's size
  // before they are subtracted.
  const float designPerPixel = screen.Size().y / screen.Pixels().y;
  const float insets = (UISafeAreaOffsetController::TopInsetPixels() +
                        UISafeAreaOffsetController::BottomInsetPixels()) *
                       designPerPixel;
  const float extra = std::max(0.f, screen.Size().y - insets - Screen::kDesignSize.y);
  const CameraManager* view = floor.cameraManager();
  if (extra <= 0 || view == nullptr) return 0;
  const float extraUnits = extra / UIRoot::kPixelsPerUnit;
  // Subtracting the converted origin leaves only the length of the drag in UI units, without the
  // view's own position.
  const float pulled = (UIRoot::FromFloor({0, view->DraggedFromRest()}) - UIRoot::FromFloor({})).y;
  // With 2 extra units, the board starts 2 lower, is 1.5 lower after a pull of 0.5, and is in
  // place from a pull of 2 on. A pull the other way never lowers it beyond 2.
  return std::clamp(extraUnits - pulled, 0.f, extraUnits);
}

// Raises the widget once, by the largest rise that any overlapped offer asks for. Only active
// offers that have themselves been lifted count.
void FactoryUI::StandOnHeldOffers(Object& widget) const {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const std::optional<Rect> drawn = DrawnBounds(widget);
  if (floor == nullptr || !drawn) return;
  float rise = 0;
  for (const Handle<BaseRail>& rail : floor->SideRails()) {
    const auto* side = dynamic_cast<const SideRail*>(rail.Get());
    Object* offer = side != nullptr ? side->ObjectEmptyUI() : nullptr;
    if (offer == nullptr || side->OfferLift() <= 0 || !offer->IsActiveInHierarchy()) continue;
    const std::optional<Rect> held = DrawnBounds(*offer);
    // The boxes must overlap on both axes; edges that merely touch do not count.
    if (held && held->min.x < drawn->max.x && drawn->min.x < held->max.x &&
        held->min.y < drawn->max.y && drawn->min.y < held->max.y) {
      // With a clearance of 10, an offer whose top is at 300 and a widget whose bottom is at 280
      // give a rise of 30.
      rise = std::max(rise, held->max.y + kHudClearance - drawn->min.y);
    }
  }
  if (rise > 0) Raise(widget, rise);
}

void FactoryUI::Raise(Object& widget, float rise) {
  // The rise is measured on the screen, so it is added there and the result converted back to a
  // world position.
  const Vec2 onScreen = UIRoot::WorldToScreen(widget.WorldPosition());
  widget.SetWorldPosition(UIRoot::ScreenToWorld(onScreen + Vec2{0, rise}));
}

// Returns the band that the HUD leaves open over the given bounds. Without a HUD it is the bounds
// themselves, so the widget counts as uncovered.
Rect FactoryUI::OpenBandOver(const Rect& drawn) const {
  const MainUI* hub = TycoonFacade::mainUI();
  if (hub == nullptr) return drawn;
  Rect open = hub->HudOpenOver(drawn);
  // The max toggle lifts the band's lower edge only for a widget that shares some of its width;
  // one beside it is not affected.
  if (const std::optional<Rect> toggle = DrawnBounds(*btnMax);
      toggle && toggle->min.x < drawn.max.x && drawn.min.x < toggle->max.x) {
    open.min.y = std::max(open.min.y, toggle->max.y);
  }
  return open;
}

float FactoryUI::RiseClearOfHud(Object& widget) const {
  const std::optional<Rect> drawn = DrawnBounds(widget);
  if (TycoonFacade::mainUI() == nullptr || !drawn) return 0;
  const Rect open = OpenBandOver(*drawn);
  // Up only: what the HUD's upper part covers lies above what the player looks at.
  return std::max(0.f, std::min(open.min.y + kHudClearance - drawn->min.y,
                                open.max.y - kHudClearance - drawn->max.y));
}

float FactoryUI::HoldClearOfHud(Object& widget) const {
  const float rise = RiseClearOfHud(widget);
  if (rise > 0) Raise(widget, rise);
  return rise;
}

MachineUI* FactoryUI::CreateMachineUI(std::shared_ptr<FactoryData> data,
                                      std::string_view cakeImage) {
  auto* widget = Instantiate<MachineUI>(kMachineTemplate, ObjectCommonRoot.Get());
  if (widget == nullptr) return nullptr;
  widget->Owner().SetName(Format("MachineUI{0}", data->Layer));
  // This moves `data` away, so the layer for the name has to be read first.
  widget->Init(std::move(data), nullptr, cakeImage);
  activeMachineUis.emplace_back(widget);
  return widget;
}

MachineEmptyUI* FactoryUI::CreateMachineEmptyUI(const BigInt& price) {
  auto* widget = Instantiate<MachineEmptyUI>(kMachineEmptyTemplate, ObjectCommonRoot.Get());
  if (widget != nullptr) widget->CreateObject(price);
  return widget;
}

CooltimeUI* FactoryUI::ShowCooltimeObj(Object& transParent, std::string_view spriteName,
                                       float value) {
  CooltimeUI* bar = TakeCooltime();
  if (bar == nullptr) return nullptr;
  bar->Show(transParent, spriteName, value);
  AddActiveCooltime(*bar);
  return bar;
}

void FactoryUI::AddActiveCooltime(CooltimeUI& ui) { activeCooltimes.emplace_back(&ui); }

// A pooled bar still has the callback from its first Init, so only a new one is initialised. The
// result is null if the template cannot be instantiated.
CooltimeUI* FactoryUI::TakeCooltime() {
  if (!cooltimePool.empty()) {
    CooltimeUI* bar = cooltimePool.front().Get();
    cooltimePool.pop_front();
    return bar;
  }
  auto* bar = Instantiate<CooltimeUI>(CooltimeUI::kTemplate, ObjectCommonRoot.Get());
  if (bar == nullptr) return nullptr;
  // Behind the widgets that are to be read and tapped.
  bar->Owner().SetSiblingIndex(0);
  // The callback captures this panel, hence the tie to its lifetime through WhileAlive.
  bar->Init(WhileAlive(this, [this](CooltimeUI& idle) { ReturnCooltime(idle); }));
  return bar;
}

void FactoryUI::ReturnCooltime(CooltimeUI& bar) {
  // An idle bar must leave the active list, or it would go on being moved and would be listed
  // twice after its next use.
  std::erase(activeCooltimes, Handle<CooltimeUI>(&bar));
  cooltimePool.emplace_back(&bar);
}

void FactoryUI::ShowSlotPurchaseTooltip(Object& parent, int slotCount, const BigInt& needGold,
                                        Action onCompletePurchaseSlot) {
  slotTooltip->Show(parent, slotCount, needGold, std::move(onCompletePurchaseSlot));
  // Places the bubble at once, so that it does not stand over the previous slot until the next
  // update.
  slotTooltip->UpdateUIPos(Over(parent));
}

void FactoryUI::HideSlotPurchaseTooltip() { slotTooltip->Hide(); }

MachineMultiple* FactoryUI::ShowMachineMultiple(Object& transParent, std::string_view multiValue,
                                                Action onEventEndTween) {
  Object* instance = Instantiate(kMultipleTemplate, frontRoot.Get());
  if (instance == nullptr) return nullptr;
  auto* label = instance->Get<MachineMultiple>();
  if (label == nullptr) {
    // A broken template would otherwise leave an empty object on the floor for each call.
    instance->DestroyNow();
    return nullptr;
  }
  label->Show(transParent, multiValue, std::move(onEventEndTween));
  return label;
}

void FactoryUI::SetDimmed(bool dimmed) {
  // Only the alpha changes, so the widgets stay active and keep following the floor, while the
  // toggle is switched off altogether.
  if (ObjectCommonRoot) ObjectCommonRoot->SetAlpha(dimmed ? kDimmedAlpha : 1);
  SetActive(btnMax, !dimmed);
}

void FactoryUI::OnClickMax() {
  UserData& record = Me::Home();
  // The flag is flipped before anything is redrawn, because DrawMaxToggle reads it back from the
  // player's record.
  record.IsMaxLevelup = !record.IsMaxLevelup;
  DrawMaxToggle();
  MoldMachineUI->UpdateDatas();
  for (const Handle<MachineUI>& widget : activeMachineUis) {
    // Widgets are added to this list but not taken out, so a handle may be empty by now.
    if (widget) widget->UpdateDatas();
  }
  if (pointUI) pointUI->RedrawUpgrade();
}

void FactoryUI::DrawMaxToggle() {
  const bool isOn = Me::Home().IsMaxLevelup;
  lbMaxOnOff->SetText(isOn ? "ON" : "OFF");
  spMaxOnBg->SetActive(isOn);
  spMaxRound->SetLocalPosition(isOn ? knobOn : knobOff);
}

}  // namespace cw
