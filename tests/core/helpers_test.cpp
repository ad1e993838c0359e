/*
 * Checks the small helpers for weighted choice, geometry, collections, size estimates, scene
 * objects and the two kinds of singleton. Pure functions are called directly; tests that need a
 * world, assets or randomness first create a TestHost.
 */
#include <gmock/gmock.h>

#include <map>
#include <numbers>

#include "core/collection_util.h"
#include "core/math_util.h"
#include "core/pmath.h"
#include "core/scene_util.h"
#include "core/simple_ratio_selector.h"
#include "core/singleton_mono.h"
#include "core/singleton_scriptable_object.h"
#include "core/util.h"
#include "support/test_host.h"

namespace cw {
namespace {

TEST(SimpleRatioSelector, PicksByWeightAndCanBeRefilled) {
  Util::SimpleRatioSelector<char> selector;
  selector.AddItem('0', 0);
  selector.AddItem('a', 1);
  selector.AddItem('b', 3);
  std::string picks;
  // The lambda takes the place of the random source. Of the total weight 4, the roll 0 falls to a
  // and 1 to 3 fall to b; the item of weight 0 is not picked.
  for (int r = 0; r < 4; ++r) picks += selector.SelectRandom([r](int, int) { return r; });
  EXPECT_EQ(picks, "abbb");

  // Saved before the picks below empty the selector, so that RestoreItems can bring all three
  // items back.
  selector.SaveItems();
  const auto highest = [](int, int end) { return end - 1; };
  // The highest roll takes b, then a. Then even the item of weight 0 comes out, as the last one
  // left, and the empty selector returns a default char.
  for (const char item : {'b', 'a', '0', '\0'}) {
    EXPECT_EQ(selector.SelectRandom(highest, /*isRemove=*/true), item);
  }
  selector.RestoreItems(/*isClearSavedItems=*/true);
  EXPECT_EQ(selector.TotalRatio(), 4);
}

TEST(MathHelpers, AnglesLinesAndCurves) {
  EXPECT_EQ(Util::ClampAngle(540), 180);
  // Angles beyond half a turn become negative: 270 - 360 = -90. Half a turn itself stays 180.
  EXPECT_EQ(Util::ClampAngle(270), -90);
  // Not the usual angle from the x axis, which would be 180 for this vector.
  EXPECT_FLOAT_EQ(StaticUtil::AngleZ(Vec2{-1, 0}), 90);
  EXPECT_FLOAT_EQ(StaticUtil::DistToLine({3, 1}, {0, 0}, {0, 5}), 3);
  // The line goes on past its end points: the result lies at 9 although the second point is at 5.
  EXPECT_EQ(StaticUtil::NearestPointOnLine({3, 9}, {0, 0}, {0, 5}), (Vec2{0, 9}));
  // At one half the three points weigh 1/4, 1/2 and 1/4: x is 4/4 = 1 and y is 4/2 + 4/4 = 3.
  EXPECT_EQ(PMath::Bezier2({0, 0}, {0, 4}, {4, 4}, 0.5f), (Vec2{1, 3}));
  // A factor above 1 is held at 1, so the result stops at the end point.
  EXPECT_EQ(PMath::Lerp(Vec2{}, Vec2{2, 2}, 7), (Vec2{2, 2}));

  // Depth rides along untouched, and the turn of a point with depth is in radians.
  EXPECT_FLOAT_EQ(StaticUtil::AngleZ(Vec3{-1, 0, 5}), 90);
  const Vec3 turned = StaticUtil::RotateZ(Vec3{1, 0, 7}, std::numbers::pi_v<float> / 2);
  // The cosine of a rounded quarter turn is not exactly 0, hence the tolerance.
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
  EXPECT_EQ(turned.z, 7);
  EXPECT_EQ(StaticUtil::WithXY(Vec3{1, 2, 3}, Vec2{4, 5}), (Vec3{4, 5, 3}));
  EXPECT_EQ(StaticUtil::WithZ(Vec3{1, 2, 3}, 9), (Vec3{1, 2, 9}));
  EXPECT_EQ(PMath::Lerp(Vec3{}, Vec3{2, 4, 6}, 0.5f), (Vec3{1, 2, 3}));
}

TEST(CollectionHelpers, StayWithinTheCollection) {
  TestHost host;
  const std::map<int, char> map{{1, 'a'}, {2, 'b'}};
  // The 1 is a position, not a key: it gives the second entry, while key 1 holds 'a'.
  EXPECT_EQ(*Util::GetAt(map, 1), 'b');
  EXPECT_EQ(Util::GetAt(map, 2), nullptr);
  EXPECT_EQ(Util::RandomSelect(1, map)->second, 'a');

  const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8};
  // The remainders start 1, 2, 0, so the minimum is at index 2. The 6 at index 5 ties with it, and
  // the first one wins.
  EXPECT_EQ(StaticUtil::IndexOfMin(sorted, [](int n) { return n % 3; }), 2);
  std::vector<int> list = sorted;
  Util::RandomShuffle(list);
  EXPECT_NE(list, sorted);
  EXPECT_THAT(list, testing::UnorderedElementsAreArray(sorted));
  list.clear();
  EXPECT_EQ(Util::RandomSelect(list), nullptr);
}

// The estimate is the object's own layout: members by value, containers by their header, and the
// average text only for a text.
TEST(SizeHelpers, AnObjectCountsItsOwnBytesAndATextItsAverageLength) {
  struct Row {
    int id;
    double value;
    const char* name;
  };
  // The average length of 20 is ignored, since a struct with a pointer to a text is not itself a
  // text.
  EXPECT_EQ(Util::GetSizeOfObject(Row{}, 20), sizeof(Row));
  EXPECT_GE(sizeof(Row), sizeof(int) + sizeof(double) + sizeof(const char*));
  const std::vector<int> many(1000, 1);
  EXPECT_EQ(Util::GetSizeOfObject(many), sizeof(std::vector<int>));
  const std::string text = "a text that lives on the heap, well past any small buffer";
  EXPECT_EQ(Util::GetSizeOfObject(text), sizeof(std::string));
  // The given average is added, not the actual length of this text.
  EXPECT_EQ(Util::GetSizeOfObject(text, 20), sizeof(std::string) + 20);
}

TEST(SceneHelpers, AddChildPlacesTheRootAndLeavesTheLayersBeneathIt) {
  TestHost host;
  host->assets.Overlay("Test/Oven.xml",
                       R"(<group x="5" layer="UI"><group layer="IngameCol"/></group>)");
  Object& line = Object::Create("line");
  line.SetLayer("Ingame");
  line.SetLocalPosition({1, 2});
  const Object* oven = Util::AddChild(&line, "Test/Oven");
  ASSERT_NE(oven, nullptr);
  // The root takes the place of its parent, so the x of 5 from the asset is gone.
  EXPECT_EQ(oven->WorldPosition(), (Vec2{1, 2}));
  // The root also takes the layer of the line instead of its own UI, while the child keeps the
  // layer it names.
  EXPECT_EQ(oven->Layer(), "Ingame");
  EXPECT_EQ(oven->Child(0).Layer(), "IngameCol");
}

struct Keeper : SingletonMono<Keeper> {
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};

TEST(SingletonMono, TakesTheScenesOwnOrMakesOneThatOutlastsScenes) {
  TestHost host;
  host->assets.Overlay("Scenes/Empty.xml", "<scene/>");
  const Keeper& placed = Object::Create("placed").Add<Keeper>();
  EXPECT_EQ(&Keeper::Instance(), &placed);
  // An instance found in the scene is used as it is, without a call to OnSingletonInit.
  EXPECT_EQ(placed.inits, 0);

  World::Current().LoadScene("Empty");
  // The handle shows whether the object lives on; a plain reference could not be tested after the
  // next scene has loaded.
  const Handle<Keeper> made = &Keeper::Instance();
  World::Current().LoadScene("Empty");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Owner().Name(), "[Singleton]Keeper");
  EXPECT_EQ(made->inits, 1);
}

struct Recipe : SingletonScriptableObject<Recipe> {
  static constexpr char kAssetFolder[] = "Test/Recipes";
  // The empty braces initialise the base class, which comes first in the aggregate.
  static Recipe FromJson(const Json& json) { return {{}, json["eggs"].AsInt()}; }
  int eggs = 0;
};

TEST(SingletonScriptableObject, ComplainsOfNoneAndOfSeveral) {
  TestHost host;
  LogCapture log;
  EXPECT_EQ(Recipe::Instance(), nullptr);
  host->assets.Overlay("Test/Recipes/a.json", R"({"eggs":3})");
  host->assets.Overlay("Test/Recipes/b.json", R"({"eggs":4})");
  EXPECT_EQ(Recipe::Instance()->eggs, 3);
  // One error for the empty folder and one for the two assets. In the second case the first asset,
  // a.json with 3 eggs, is still returned.
  EXPECT_EQ(log.errors.size(), 2);
}

}  // namespace
}  // namespace cw
