/*
 * Drives the floor's actors through simulated time and checks where they stand, what they show and
 * how often their callbacks run. The walking test hands time straight to OnUpdateActor; the others
 * put actors into a scene, from inline markup or a prefab, and let Step advance it between calls.
 * Order matters: a truck has to arrive before it takes products, and saved gold has to be reported
 * before loading can start.
 */
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "floor/actors/base_actor.h"
#include "floor/actors/factory_new_truck.h"
#include "floor/actors/factory_truck.h"
#include "floor/overlay/carry_ui.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

using ActorsTest = UIFixture;

constexpr int kJustOverASecond = 32;

TEST_F(ActorsTest, ActorWalksOnlyWhileActive) {
  BaseActor& actor = Object::Create("Actor").Add<BaseActor>();
  actor.Init([&] { actor.Wait(); });
  actor.Move({4, 0}, 2, Ease::Linear);
  // Time that passes before SetAuto is lost, not saved up: the next update of 1 brings the actor
  // to 2, not to 4.
  actor.OnUpdateActor(1);
  EXPECT_EQ(actor.pos().x, 0);

  actor.SetAuto(true);
  actor.OnUpdateActor(1);
  EXPECT_EQ(actor.pos().x, 2);
  // Far more time than the rest of the way needs. The actor must stop on its target instead of
  // running past it, and the callback given to Init puts it into WAIT.
  actor.OnUpdateActor(5);
  EXPECT_EQ(actor.pos().x, 4);
  EXPECT_EQ(actor.State(), BaseActor::BASEACTORSTATE::WAIT);
}

TEST_F(ActorsTest, TruckLeavesWhenFullOrOutOfPatienceAndComesBackEmpty) {
  Build(R"(<group>
    <group name="Start" x="-9"/><group name="Mid"/><group name="End" x="9"/>
    <group name="Truck" component="FactoryTruck">
      <group ref="ProductContainer"><sprite name="First"/><sprite/><sprite name="Last"/></group>
    </group></group>)");
  auto& truck = Named<FactoryTruck>("Truck");
  int stops = 0;
  truck.Init("Icon_Cake", Named("Start"), Named("Mid"), Named("End"), [&](auto&) { ++stops; });
  // The truck has not reached its stop yet, so it takes nothing.
  EXPECT_EQ(truck.AcceptProduct(1), 0);

  Step(kJustOverASecond);
  // The container has three sprites, one for each product. Two products light up the first two; of
  // the five offered next only one still fits, and being full sends the truck off.
  EXPECT_EQ(truck.AcceptProduct(2), 2);
  EXPECT_TRUE(Named("First").IsActiveSelf());
  EXPECT_FALSE(Named("Last").IsActiveSelf());
  EXPECT_EQ(truck.AcceptProduct(5), 1);
  EXPECT_TRUE(truck.IsMoving());

  Step(2 * kJustOverASecond);
  EXPECT_EQ(stops, 2);
  EXPECT_FALSE(Named("First").IsActiveSelf());
  // No product is offered during this stretch, so it is lost patience and not a full load that
  // makes the truck leave.
  Step(5 * kJustOverASecond);
  EXPECT_TRUE(truck.IsMoving());
}

TEST_F(ActorsTest, GoldTruckLoadsOnATapOrByItselfOnceThereIsGold) {
  Object& object = Build(R"(<group component="FactoryNewTruck" start-pos="-9 0" end-pos="9 0">
    <group ref="Root"><sprite ref="truckImg">
      <positionTween ref="TruckPositionTween" by="0 1" mode="ping-pong"/>
      <scaleTween ref="TruckScaleTween" to="1.1" mode="ping-pong" play="false"/>
    </sprite></group>
    <group ref="factoryPackage" component="FactoryPackage">
      <scaleTween ref="PackageScaleTween" to="1.1" play="false"/>
    </group></group>)");
  FactoryNewTruck& truck = *object.Get<FactoryNewTruck>();
  // Picks TruckScaleTween by its place as the last tween on the sprite, so the order of the two
  // tweens in the markup matters.
  const Tween& loading = *Named("truckImg").GetAll<Tween>().back();
  truck.StartMove();
  Step(kJustOverASecond);
  truck.PlayCarry();
  EXPECT_FALSE(loading.IsPlaying());
  truck.ChangedSaveGold(5);
  EXPECT_TRUE(Named<Sprite>("truckImg").IsShining());
  truck.PlayCarry();
  EXPECT_TRUE(loading.IsPlaying());

  truck.bAutoCarry = true;
  truck.ChangedSaveGold(0);
  // Auto carry is on but there is no gold, so the arrival alone must not start the loading. The
  // later report of 1 gold does, without another PlayCarry.
  truck.EndMove();
  Step(2 * kJustOverASecond);
  EXPECT_FALSE(loading.IsPlaying());
  truck.ChangedSaveGold(1);
  EXPECT_TRUE(loading.IsPlaying());
}

TEST_F(ActorsTest, CarryShowsItsBarAndEndsOnce) {
  CarryUI& carrier = *Instantiate<CarryUI>("Prefabs/UI/Floor/CarryUI", &root);
  carrier.ChangedSaveGold(1500);
  EXPECT_EQ(Named<Label>("lbSaveGold").Text(), "1.50A");
  int ends = 0;
  carrier.StartCarry(100, [&] { ++ends; });
  // The carry is still running after 96 steps and over after 160, and its callback must have run
  // exactly once by then.
  Step(3 * kJustOverASecond);
  EXPECT_TRUE(Named("PBCarryBar").IsActiveSelf());
  EXPECT_EQ(ends, 0);
  Step(2 * kJustOverASecond);
  EXPECT_FALSE(Named("PBCarryBar").IsActiveSelf());
  EXPECT_EQ(ends, 1);

  // Holding the button buys nothing and starts nothing.
  Button& upgrade = Named<Button>("UpgradeBtn");
  upgrade.onPress.Emit();
  EXPECT_TRUE(carrier.IsPressed());
  Step(2 * kJustOverASecond);
  upgrade.onRelease.Emit();
  EXPECT_FALSE(carrier.IsPressed());
  EXPECT_EQ(Named<Label>("lbSaveGold").Text(), "1.50A");
  EXPECT_EQ(Named<Label>("lbCarryGold").Text(), "0");
  EXPECT_FALSE(Named("PBCarryBar").IsActiveSelf());
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace cw
