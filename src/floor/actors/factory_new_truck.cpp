/*
 * Shows a truck's round trip: StartMove drives it in, SetClickAble makes it ready, PlayDirection
 * starts the loading, and EndMove sends it off and leads back to StartMove. A tap through
 * PlayCarry starts the loading by hand; with `bAutoCarry` the first positive gold does. The two
 * flags `bClickAble` and `bWaitAutoGold` tell which of these the parked truck waits for.
 */
#include "floor/actors/factory_new_truck.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/color_string.h"
#include "core/util.h"
#include "engine/anim/tweens.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/sprite.h"
#include "floor/actors/factory_package.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"

namespace cw {
namespace {

constexpr float kDriveSeconds = 1;
constexpr float kCoinSpread = 1;
constexpr std::string_view kCoin = "Icon_Money";

}  // namespace

CW_COMPONENT(FactoryNewTruck);

void FactoryNewTruck::Bind(Binder& bind) {
  bind.Ref("Root", Root);
  bind.Ref("TruckPositionTween", TruckPositionTween);
  bind.Ref("TruckScaleTween", TruckScaleTween);
  bind.Ref("factoryPackage", factoryPackage);
  bind.Ref("truckImg", truckImg);
  bind.Value("start-pos", StartPos);
  bind.Value("end-pos", EndPos);
}

void FactoryNewTruck::ChangedSaveGold(const BigInt& gold) {
  curSaveGold = gold;
  if (gold <= 0) return;
  // By hand, gold only makes a ready truck shine. On auto, the waiting flag is cleared as it is
  // read, so further gold reports during the same stop don't start the loading again.
  if (!bAutoCarry) {
    if (bClickAble) truckImg->SetShining(true);
  } else if (std::exchange(bWaitAutoGold, false)) {
    PlayDirection();
  }
}

void FactoryNewTruck::StartMove() {
  bClickAble = false;
  Root->SetLocalPosition(StartPos);
  PositionTween::Begin(*Root, kDriveSeconds, {}, Ease::OutSine,
                       WhileAlive(this, [this] { SetClickAble(); }));
}

void FactoryNewTruck::EndMove() {
  // Puts the truck at its stop, so that the drive to `EndPos` begins there.
  Root->SetLocalPosition({});
  PositionTween::Begin(*Root, kDriveSeconds, EndPos, Ease::InSine,
                       WhileAlive(this, [this] { StartMove(); }));
  SetIdleTruck();
  ShowEarnings();
}

void FactoryNewTruck::ShowEarnings() const {
  MainUI* main = TycoonFacade::mainUI();
  if (main == nullptr) return;
  const std::string amount = Util::ConvertNumberToShort(earnGold);
  const Vec2 position = truckImg->Owner().WorldPosition();
  main->ShowGetPointEffect(amount, kCoin, position, ColorString::white);
  if (earnGold <= 0) return;
  // The first digit of the shortened amount sets the number of coins: a text that begins with 7
  // gives 7, whatever its size.
  const int coins = amount.front() - '0';
  main->SpreadGoldObjects(UIRoot::FromFloor(position), coins, kCoinSpread, /*isUpperUI=*/false);
}

void FactoryNewTruck::SetClickAble() {
  bClickAble = !bAutoCarry;
  bWaitAutoGold = bAutoCarry;
  // Gold reported while the truck was driving found neither flag set and started nothing, so the
  // stored amount is reported once more.
  ChangedSaveGold(curSaveGold);
}

void FactoryNewTruck::PlayCarry() {
  if (!bClickAble || curSaveGold <= 0) return;
  bClickAble = false;
  truckImg->SetShining(false);
  PlayDirection();
}

void FactoryNewTruck::PlayDirection() {
  SetEffectTruck();
  factoryPackage->SetEnableEffect(true);
}

void FactoryNewTruck::ShowLoading(bool loading) {
  TruckPositionTween->SetEnabled(!loading);
  TruckScaleTween->SetEnabled(loading);
}

}  // namespace cw
