#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "floor/base_game_mgr.h"
#include "state/ports.h"
#include "state/tycoon_helper.h"

namespace cw {

class Background;
class BaseRail;
class EndRail;
class FactoryData;
class FactoryEventPoint;
class FactoryManager;
class RailObject;
class SideRail;
class StageData;
class StartRail;
struct ProductRow;
struct StageRow;
struct Touch;

/// The factory floor of one stage. It builds the rails from the record, carries the cakes along
/// them and routes the player's taps. Every load of the scene brings a fresh one; reach it through
/// `TycoonFacade::factoryMgr`.
class FactoryMgr : public BaseGameMgr, public FloorPort {
 public:
  static constexpr float kPanSeconds = 0.5f;
  /// A pan to a rail centres this far above the rail's origin.
  static constexpr float kPanLift = 2;

  // The build and the rails: factory_mgr.cpp.

  void Init() override;
  /// Gives back the HUD and the input, which outlive the scene.
  void ClearStage() override;
  BaseRail* CreateSideRail(std::string_view railAni, std::string_view machineColor, int layerIndex,
                           const std::shared_ptr<FactoryData>& data);
  /// Moves the shop behind the last opened line, and offers the next one.
  void UpdateLastRail();
  /// The press rail, then the lines from the top down.
  const std::vector<Handle<BaseRail>>& SideRails() const { return sideRails; }
  BaseRail* GetLastRail() const;
  /// Layer 0 is the press. These give null when there is no such rail or seat.
  BaseRail* GetRailForIndex(int layer) const;
  SideRail* GetSideRail(int layer) const;
  FactoryManager* GetSeat(int layer) const;
  /// The rail that a card works on.
  BaseRail* GetRail(int cardIdx) const;

  float RailMoveTime() const { return railMoveTime; }
  /// The seconds that a cake takes along one rail. 0 or less is ignored.
  void ChangeRailMoveTime(float moveTime);
  /// In an event game, has the empty seats and the HUD look again at the part-time offer.
  void refreshFactoryManagerState();

  void CreateEventPoint();
  void CreateRelatedPosObj();
  void CreateOtherGameObj();
  /// What hangs below the shop; each is null on a floor without it.
  FactoryEventPoint* GetEventPoint() const { return eventPointObj.Get(); }
  Object* GetRelatedPos() const { return objRelatedPos.Get(); }
  Object* GetOtherGameObj() const { return OtherGameObj.Get(); }
  /// The picture of this stage's cake as it leaves the press.
  const std::string& ProductImage() const { return productImage; }

  void ShowCardAddon(int cardIdx, CARDTYPE type) override;
  void CheckStationManager() override;
  void CheckStationRare() override;
  void RedrawRelatedValue() override;

  // The cakes: factory_mgr_products.cpp.

  RailObject* CreateRailObject();
  void MoveNextRail(RailObject& product, float speedRatio);
  /// The rail whose end a cake heads for: the shop's, from the first closed line on.
  BaseRail* GetNextRail(int index) const;
  void ReuseRailObject(RailObject& product, std::string_view giftPath);
  /// The cakes on the floor, the oldest first.
  const std::vector<Handle<RailObject>>& ActiveRailObjects() const { return activeRailObjects; }

  // Taps, pans and showcases: factory_mgr_input.cpp.

  void UpdateTouch(std::span<const Touch> touches);
  /// Keeps the widgets over their machines.
  void UpdateUI();
  void MovePan(Vec2 start, float targetX, float targetY);
  /// Pans from where the camera is until `floorY`, raised by `kPanLift`, is in the middle.
  void PanTo(float floorY);
  void MovingPan(float dt);
  Vec2 GetMovePos(float timer, float totalTime) const;
  void CancelMovePan() { panMoveTimer = kPanSeconds; }
  /// Pans the floor up by `screenPixels`, so that what the HUD holds at its edge rejoins its place.
  void PanUpBy(float screenPixels);
  bool IsActiveDim() const { return isActiveDim; }
  /// Blocks the floor's taps and drags; `ActiveDim` also darkens it and takes the HUD away.
  void SetIsActiveDim(bool value);
  void ActiveDim(bool active);
  void ResumeFactoryUIs();
  /// These present a newly seated part-timer, manager, or station manager.
  void PlayEquipManagerByLayer(int layer);
  void PlayEquipManager(int cardIdx);
  void PlayEquipEventManager();

  // The tutorial: factory_mgr_tutorial.cpp.

  /// Shows the guide for the player's next step, and the parts of the HUD that they have earned.
  void CheckTutorial() override;
  /// Holds the game locked while the very first cake rides to the shop.
  Routine CO_PlayTutorialProcessingMold();

  void Bind(Binder& bind) override;

  Handle<StartRail> startRail;
  Handle<EndRail> endRail;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void ConnectCamera();
  void LoadProduct(const ProductRow& product);
  void BuildRails(const StageData& stage, const StageRow& row);
  void BuildBackground(const StageRow& row);
  void HideSeats();
  std::string_view ToppingOf(int layerIndex) const;

  RailObject* TakeRailObject();
  void AdvanceTutorialOnPress();
  void ActiveLineWidgets(bool active);

  void Tap(Vec2 screenPoint);
  void PresentSeat(int layer, std::string_view sortingLayer, Action onShown);
  void BeginShowcase(float floorY);

  Handle<Background> background;
  Handle<Object> dimObject;
  Handle<Object> SideRailContainer;
  Handle<Object> RailObjectContainer;
  Handle<Object> stationAnchor;
  Handle<Object> relatedAnchor;
  Handle<Object> otherGameAnchor;
  Handle<Object> otherGameEventAnchor;

  std::vector<Handle<BaseRail>> sideRails;
  int lastRailLayer = -1;
  float railMoveTime = TycoonHelper::DefaultRailMoveTime;

  std::vector<int> cakeList;
  std::vector<std::string> toppings;
  std::string productImage;
  std::deque<Handle<RailObject>> railObjectPool;
  std::vector<Handle<RailObject>> activeRailObjects;

  Vec2 startPos;
  Vec2 targetPos;
  float panMoveTimer = kPanSeconds;
  bool isActiveDim = false;
  bool isScrolling = false;
  RoutineHandle firstRide;

  Handle<FactoryEventPoint> eventPointObj;
  Handle<Object> OtherGameObj;
  Handle<Object> objRelatedPos;
};

}  // namespace cw
