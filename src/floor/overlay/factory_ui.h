#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "floor/overlay/base_game_ui.h"

namespace cw {

class CarryUI;
class CooltimeUI;
class EventPointUI;
class FlyAdsObject;
class FactoryData;
class FactoryMgr;
class FactorySlotPurchaseTooltip;
class Label;
class MachineEmptyUI;
class MachineMultiple;
class MachineUI;
class RelatedIngameUI;

/// The widgets over a factory floor. Reach it through `TycoonFacade::factoryUI`.
///
/// The scene around it provides the press's anchors: `TransModlMachineUI` for the upgrade widget,
/// `TransBtn` for that widget's button, and `TransMoldMachineFX`.
class FactoryUI : public BaseGameUI {
 public:
  /// Screen pixels kept between a widget held or brought clear of the HUD and the HUD.
  static constexpr float kHudClearance = 12;

  void Init() override;

  /// The line that asks for one of these two places it each frame.
  MachineUI* CreateMachineUI(std::shared_ptr<FactoryData> data, std::string_view cakeImage);
  MachineEmptyUI* CreateMachineEmptyUI(const BigInt& price);

  /// A pooled bar over `transParent`, which is the caller's until they `Hide` it.
  CooltimeUI* ShowCooltimeObj(Object& transParent, std::string_view spriteName, float value);
  /// Keeps a bar that is not from the pool over its floor object.
  void AddActiveCooltime(CooltimeUI& ui);

  void ShowSlotPurchaseTooltip(Object& parent, int slotCount, const BigInt& needGold,
                               Action onCompletePurchaseSlot);
  void HideSlotPurchaseTooltip();
  /// Null, with nothing left behind, when the display's template cannot be built.
  MachineMultiple* ShowMachineMultiple(Object& transParent, std::string_view multiValue,
                                       Action onEventEndTween);

  /// Fades the widgets along with a darkened floor, which lies beneath them.
  void SetDimmed(bool dimmed);
  /// Switches between buying one level to a tap and as many as the gold covers.
  void OnClickMax();
  /// Screen pixels that `widget` must rise for the HUD's lower rows, and the bulk-buy switch in
  /// them, to leave it uncovered; 0 when they do, or when the HUD's upper part would cover it then.
  float RiseClearOfHud(Object& widget) const;
  /// Holds a widget that the HUD's lower rows would cover up at their edge, so that what the player
  /// needs next is never out of reach behind them; answers the screen pixels it was raised by.
  float HoldClearOfHud(Object& widget) const;

  RelatedIngameUI* GetRelatedIngameUI() const { return relatedIngameUI.Get(); }
  /// Null outside an event game.
  EventPointUI* GetEventPointUI() const { return pointUI.Get(); }

  void Bind(Binder& bind) override;

  /// The parent of every widget that stands over the floor.
  Handle<Object> ObjectCommonRoot;
  Handle<MachineUI> MoldMachineUI;
  Handle<Object> TransMoldMachineFX;

 private:
  /// Arms the balloon again, so that its first wait counts from the floor's first frame.
  void OnStart() override;
  void UpdateUIPositions(float dt) override;
  /// Sends the balloon on its rounds over this stage, from its first wait.
  void InitFlyAdsObject();
  void CreateEventPointUI();
  void PlaceBelowShop();
  /// Lifts a widget that the HUD holds up onto the top of an "Open line" offer held up beside
  /// it, so that the two never cover each other.
  void StandOnHeldOffers(Object& widget) const;
  /// The band of the screen, over the columns of `drawn` (screen pixels), that the HUD's rows and
  /// the bulk-buy switch in them leave open.
  Rect OpenBandOver(const Rect& drawn) const;
  /// How far below its place under the shop the bonus board stands, in the UI's world units.
  static float BoardLowering(const FactoryMgr& floor);
  /// Moves a widget up the screen by `rise` pixels.
  static void Raise(Object& widget, float rise);
  void PlaceCarrier();
  void DrawMaxToggle();
  CooltimeUI* TakeCooltime();
  void ReturnCooltime(CooltimeUI& bar);

  /// Over every other widget.
  Handle<Object> frontRoot;
  Handle<Object> TransModlMachineUI;
  Handle<Object> TransBtn;
  Handle<FactorySlotPurchaseTooltip> slotTooltip;
  Handle<RelatedIngameUI> relatedIngameUI;
  Handle<EventPointUI> pointUI;

  Handle<Object> btnMax;
  Handle<Object> spMaxOnBg;
  Handle<Object> spMaxRound;
  Handle<Label> lbMaxOnOff;
  Vec2 knobOn;
  Vec2 knobOff;

  Handle<Object> LeftAnchor;
  Handle<Object> RightAnchor;
  Handle<FlyAdsObject> flyAdsObject;

  Handle<CarryUI> carryUI;
  Handle<Object> TransCarryUpBtn;
  Handle<Object> TransCarryPackageLabel;
  Handle<Object> TransCarryTruckLabel;

  std::vector<Handle<CooltimeUI>> activeCooltimes;
  std::deque<Handle<CooltimeUI>> cooltimePool;
  std::vector<Handle<MachineUI>> activeMachineUis;
};

}  // namespace cw
