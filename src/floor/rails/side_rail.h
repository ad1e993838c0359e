#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "floor/rails/base_rail.h"

namespace cw {

class Factory;
class MachineEmptyUI;
class MachineUI;
class Sprite;
struct LineSetup;

/// The rail of one line: a covered machine with a price while closed, and once opened a belt with
/// the machine, its slots, its seat and its upgrade widget.
class SideRail : public BaseRail {
 public:
  using BaseRail::Init;
  /// `updateLastRailPos` runs whenever the opened or the closed look is applied.
  void Init(std::string_view railAni, const LineSetup& setup, std::string productImage,
            Vec2 createPos, float timeScale, Action updateLastRailPos);

  int SlotCount() const override;
  bool IsOpened() const override;
  FactoryManager* Seat() const override;
  Object* TransFactory() const override;
  Object* TransFX() const override { return TransFx.Get(); }
  void UpdateMachineAddon(bool isAddon) override;
  void UpdateSlotAddon(bool isAddon) override;
  void UpdateSpecialAddon(bool isAddon) override;
  void UpdateSpeedLevel();
  void UpdateUI() override;

  void UpdateFactory(bool isOpened);
  /// Shows or hides whichever widget the rail has.
  void ActiveEmptyUI(bool active);
  void ActiveTutorial(bool active);
  /// The tap on the closed line. Only the line on offer answers.
  void OnClickOpen();

  /// The open-line widget's object; null once the line is open.
  Object* ObjectEmptyUI() const;
  /// Screen pixels by which the HUD's lower rows hold the open-line widget above its place.
  float OfferLift() const { return offerLift; }
  /// A showcase lifts the machine, or its covered picture, over the dim and puts it back.
  std::string MachineSortingLayer() const;
  void SetMachineSortingLayer(std::string_view layer);
  /// The gold that the line adds to a cake.
  BigInt Price() const;
  /// Whether there is anything to see: the line, or its covered machine.
  bool IsActive() const;

  void Bind(Binder& bind) override;

  Handle<Factory> factory;
  /// Empty while the line is closed.
  Handle<MachineUI> machineUI;
  /// Where the upgrade widget stands.
  Handle<Object> UITrans;
  std::string railObjectImage;

 private:
  void ShowUpgradeWidget();
  void PrepareOpenWidget();
  void GiveFreeSlot();
  void GuideThirdStage() const;

  Handle<Object> ActiveObject;
  Handle<Object> EmptyObject;
  Handle<Object> EmptyBtnTrans;
  /// The offer's collider, which keeps under the offer.
  Handle<Object> OpenLineTap;
  Handle<Object> TransBtn;
  Handle<Object> TransFx;
  Handle<Sprite> DefaultRenderer;
  Handle<MachineEmptyUI> EmptyUI;
  float offerLift = 0;
  Action UpdateLastRailPos;
};

}  // namespace cw
