/*
 * Pins down the static helpers that windows and lists lean on: adding and clearing children, panel
 * depths, colour texts, sprite fitting, two picture lookups and the easing curves. The helper
 * cases build a small object tree from XML through the fixture, call one function and read the
 * result back from the tree, the screen position or the log. Objects go in two stages, detached
 * first and freed by a later Step, so the order of checks around Step matters. The two plain
 * PTween cases are pure arithmetic and need no fixture.
 */
#include "ui/ui_helper.h"

#include <limits>

#include "engine/anim/particles.h"
#include "engine/base/screen.h"
#include "engine/scene/sorting.h"
#include "support/ui_fixture.h"
#include "ui/ptween.h"
#include "ui/resources/sprite_containers.h"
#include "ui/resources/tycoon_resources.h"
#include "ui/ui_helper_looks.h"

namespace cw {
namespace {

using UIHelperTest = UIFixture;

// AddChild takes the parent's layer for the new root and clears its position, scale and rotation,
// while AddChildWithTrans changes the layer but keeps the asset's scale and rotation. In both, the
// nested group stays on layer B.
TEST_F(UIHelperTest, AddChildResetsThePoseAndLayerOfTheRootAlone) {
  Assets::Current().Overlay(
      "Test/Cell.xml",
      R"(<group x="5" scale="2" rotation="30" layer="A"><group layer="B" x="7"/></group>)");
  const Object& cell = *UIHelper::AddChild(&root, "Test/Cell");
  EXPECT_EQ(cell.Name(), "Cell");
  EXPECT_EQ(cell.Layer(), root.Layer());
  EXPECT_EQ(cell.Child(0).Layer(), "B");
  // One distance covers the whole pose: the nested group sits exactly 7 right of the screen's
  // centre only if the root's x of 5, its scale of 2 and its turn of 30 have all been dropped.
  EXPECT_NEAR((cell.Child(0).ScreenPosition() - Screen::Current().Size() / 2 - Vec2{7, 0}).Length(),
              0, 0.01);

  const Object& kept = *UIHelper::AddChildWithTrans(&root, "Test/Cell");
  EXPECT_EQ(kept.Name(), "Cell");
  EXPECT_EQ(kept.Layer(), root.Layer());
  EXPECT_EQ(kept.Child(0).Layer(), "B");
  EXPECT_FLOAT_EQ(kept.LocalScale().x, 2);
  EXPECT_FLOAT_EQ(kept.Rotation(), 30);
}

TEST_F(UIHelperTest, DestroyedChildrenAreGoneAtOnceAndFreedLater) {
  Object& list = Build("<group><group/><group/></group>");
  // A handle rather than a reference, because it can still be asked after the object is freed; it
  // then tests false.
  const Handle<Object> child = &list.Child(1);
  UIHelper::DestroyChildren(list);
  EXPECT_EQ(list.ChildCount(), 0);
  // Has to come before Step: the child is already detached and switched off, but its memory still
  // exists, so the handle may be followed.
  EXPECT_FALSE(child->IsActiveSelf());
  Step();
  EXPECT_FALSE(child);
}

// The popup moves as a block to one above the panel it must cover: 40 + 1 = 41, a shift of 43 from
// -2, so the inner panel goes from 1 to 44. The inner panel is lifted although it is inactive;
// otherwise it would have the wrong depth once shown.
TEST_F(UIHelperTest, APopupIsLiftedWithItsPanelsInOrder) {
  Object& popup =
      Build(R"(<panel depth="-2"><panel name="inner" depth="1" active="false"/></panel>)");
  UIHelper::AdjustPopupDepth(popup, Build(R"(<panel depth="40"/>)"));
  EXPECT_EQ(popup.Get<Panel>()->Depth(), 41);
  EXPECT_EQ(Named<Panel>("inner").Depth(), 44);
}

// The search starts at the object itself, so a panel finds itself unless parent_only is set; then
// it climbs past the plain group to the outer one. Without a panel above, the result is null.
TEST_F(UIHelperTest, FindsTheNearestPanelAndCountsDepthsFromAReset) {
  Object& outer = Build(R"(<panel name="outer"><group><panel name="inner"/></group></panel>)");
  const Object& inner = Named("inner");
  EXPECT_EQ(UIHelper::GetParentPanel(inner), inner.Get<Panel>());
  EXPECT_EQ(UIHelper::GetParentPanel(inner, /*parent_only=*/true), outer.Get<Panel>());
  EXPECT_FALSE(UIHelper::GetParentPanel(Object::Create("Loose"), /*parent_only=*/true));

  UIHelper::ResetDepth();
  // Reading the depth also advances it, so two reads after a reset give 101 and then 102. An extra
  // read uses up a depth.
  EXPECT_EQ(UIHelper::panel_depth(), 101);
  EXPECT_EQ(UIHelper::panel_depth(), 102);
}

// Zero and NaN count as lost scales, a negative one does not. The walk goes a, b, c: b is reported
// before c although c lies nearer the root, and c turns up once b is repaired.
TEST_F(UIHelperTest, FindsTheFirstScaleThatLosesItsObject) {
  Object& tree =
      Build(R"(<group><group name="a"><group name="b"/></group><group name="c"/></group>)");
  Named("a").SetLocalScale({-1, 2});
  EXPECT_EQ(UIHelper::FindWrongScaleTransform(tree), nullptr) << "a mirror is no fault";
  Named("c").SetLocalScale({1, 0});
  Named("b").SetLocalScale({std::numeric_limits<float>::quiet_NaN(), 1});
  EXPECT_EQ(UIHelper::FindWrongScaleTransform(tree), &Named("b")) << "depth first, in order";
  Named("b").SetLocalScale(1);
  EXPECT_EQ(UIHelper::FindWrongScaleTransform(tree), &Named("c"));
}

// Emitters come back parent first, then in document order. The one under the inactive group is
// included, and a null effect gives an empty list.
TEST_F(UIHelperTest, AnEffectForAClippedListHandsBackAllItsEmittersInOrder) {
  Object& effect = Build(R"(<particles name="a" picture="Fx_Star">
    <group active="false"><particles name="b" picture="Fx_Star"/></group>
    <particles name="c" picture="Fx_Star"/></particles>)");
  EXPECT_THAT(
      UIHelper::CreateClippingFXMaterials(&effect),
      testing::ElementsAre(&Named<Particles>("a"), &Named<Particles>("b"), &Named<Particles>("c")));
  EXPECT_TRUE(UIHelper::CreateClippingFXMaterials(nullptr).empty());
}

TEST_F(UIHelperTest, ReadsColours) {
  // Names are matched by exact case, and text that cannot be read falls back to white. Numbers may
  // be fractions or bytes: "1 1 1 200" is taken as bytes throughout, so its ones mean nearly
  // black, not full brightness.
  const std::pair<const char*, Color> cases[] = {{"red", {1, 0, 0}},
                                                 {"Red", kWhite},
                                                 {"255 128 0", Color::FromBytes(255, 128, 0)},
                                                 {"0.5 0.5 0.5", {0.5f, 0.5f, 0.5f}},
                                                 {"1 1 1 200", Color::FromBytes(1, 1, 1, 200)},
                                                 {"0 0", kWhite},
                                                 {"a b c", kWhite},
                                                 {"", kWhite}};
  for (const auto& [text, color] : cases) EXPECT_EQ(UIHelper::GetColor(text), color) << text;
}

// The box is 100 wide and 300 high, and the sprite is 50 square. The tighter side decides the
// scale, 100 / 50 = 2 rather than 300 / 50 = 6, and BOTTOM rests the 100 square on y = 100. The
// sprite's own offset of 40, 9 must be cancelled out, or it would miss the box.
TEST_F(UIHelperTest, FitsAGroupOfSpritesIntoABox) {
  Object& hero = Build(R"(<group><sprite picture="Icon_Money" size="50" x="40" y="9"/></group>)");
  UIHelper::ResizeHeroProc(hero, UIRoot::ScreenToWorld({100, 400}),
                           UIRoot::ScreenToWorld({200, 100}), UIHelper::HeroResizeAlign::BOTTOM);
  const Rect placed = hero.Child(0).ScreenRect();
  EXPECT_LT((placed.min - Vec2{100, 100}).Length(), 0.01f);
  EXPECT_LT((placed.max - Vec2{200, 200}).Length(), 0.01f);
}

TEST_F(UIHelperTest, ThePictureCacheLoadsOnlyOnRequestAndKeepsTheRequestedName) {
  auto& resources = TycoonResources::GetInstance();
  // GetSprite looks in the cache without loading, so this needs a cache that does not hold the
  // name yet.
  EXPECT_FALSE(resources.GetSprite("quest_box"));
  const PicturePtr picture = resources.GetLoadSprite("Item", "quest_box");
  ASSERT_TRUE(picture);
  // The entry is stored under the spelling that was asked for; loading the whole folder below
  // files the picture as Quest_Box instead.
  EXPECT_EQ(resources.GetSprite("quest_box"), picture);
  resources.RemoveSprite("quest_box");
  EXPECT_FALSE(resources.GetSprite("quest_box"));
  resources.LoadSpriteData("Item");
  EXPECT_TRUE(resources.GetSprite("Quest_Box"));
  EXPECT_EQ(resources.GetLoadSprite("Item", "quest_box"),
            resources.GetLoadSprite("Item", "quest_box"));
}

TEST_F(UIHelperTest, ThePictureCacheKeepsTheFirstOfTwoEqualNames) {
  auto& resources = TycoonResources::GetInstance();
  resources.LoadSpriteData("Item");
  const PicturePtr first = resources.GetSprite("Quest_Box");
  // Taken after the first load, so the difference counts the second load's messages alone: one
  // duplicate notice for each picture in the folder.
  const std::size_t before = log.infos.size();
  resources.LoadSpriteData("Item");
  const std::size_t pictures = Picture::LoadFolder("Item").size();
  // With a single picture, the count could not show that loading carries on after the first
  // duplicate.
  ASSERT_GT(pictures, 1u);
  EXPECT_EQ(log.infos.size() - before, pictures);
  EXPECT_EQ(log.infos.back().rfind("리소스명 중복 ", 0), 0u) << log.infos.back();
  EXPECT_EQ(resources.GetSprite("Quest_Box"), first);

  resources.RemoveSprite("Quest_Box");
  // Removing a name that is no longer there must do no harm.
  resources.RemoveSprite("Quest_Box");
  EXPECT_FALSE(resources.GetSprite("Quest_Box"));
  EXPECT_TRUE(resources.GetLoadSprite("Item", "Quest_Box"));
}

TEST_F(UIHelperTest, ASpriteListFindsTheFirstOfANameAndRefusesListsOfUnequalLength) {
  auto& container = Object::Create("Pictures", &root).Add<default_sprite_container>();
  const PicturePtr money = Picture::Load("Icon_Money");
  const PicturePtr upgrade = Picture::Load("Sign_Upgrade");
  // The two lists are matched by position. The second "coin" loses to the first, so Get returns
  // money, and the four names leave two entries, coin and sign.
  container.names = {"coin", "", "coin", "sign"};
  container.sprites = {money, upgrade, upgrade, upgrade};
  EXPECT_EQ(container.Get("coin"), money);
  EXPECT_EQ(container.Get("sign"), upgrade);
  EXPECT_EQ(container.dict().size(), 2u);
  EXPECT_FALSE(container.Get(""));
  EXPECT_FALSE(container.Get("star"));
  EXPECT_EQ(log.infos.back(), "Unknown sprite : star");
  EXPECT_FALSE(container.Get("gem", /*logging=*/false));
  // The last message is still the one about star, which shows that the lookup of gem stayed
  // silent.
  EXPECT_EQ(log.infos.back(), "Unknown sprite : star");
  // Four names now face three sprites, so even coin, found a moment ago, is refused rather than
  // risk a shifted pairing.
  container.sprites.pop_back();
  EXPECT_FALSE(container.Get("coin"));
}

TEST(PTween, ClampsOnlyTheLinearAndSpringCurves) {
  using enum PTween::EaseType;
  // Ratios beyond 0 to 1 are cut off for Linear and Spring, while InQuad runs on: 1.5 squared
  // times 10 is 22.5. The exponential curves do not quite touch their ends: InExpo starts at 10 *
  // 2^-10 = 0.009765625. The elastic ones are exact at 0 and 1.
  const struct {
    PTween::EaseType ease;
    float ratio;
    float value;
  } cases[] = {{Linear, 1.5f, 10},         {Linear, -1, 0},
               {InQuad, 1.5f, 22.5f},      {Spring, 2, 10},
               {Spring, 0.6f, 10.82105f},  {Spring, 0.8f, 9.723576f},
               {InExpo, 0, 0.009765625f},  {OutExpo, 1, 9.990234f},
               {InOutExpo, 0, 0.0048828f}, {InElastic, 0, 0},
               {InElastic, 1, 10},         {OutElastic, 0, 0},
               {OutElastic, 1, 10},        {InOutElastic, 0, 0},
               {InOutElastic, 1, 10},      {InOutElastic, 0.25f, -0.078125f},
               {OutBounce, 1, 10},         {InBounce, 0, 0},
               {InOutBounce, 0.5f, 5},     {InOutBack, 0.75f, 10.996818f}};
  for (const auto& [ease, ratio, value] : cases) {
    EXPECT_NEAR(PTween::Lerp(0, 10, ratio, ease), value, 1e-4f)
        << static_cast<int>(ease) << " at " << ratio;
  }
  // Both components share one eased ratio, 0.5 squared = 0.25, giving 2.5 and 5.
  const Vec2 eased = PTween::Lerp(Vec2{0, 0}, Vec2{10, 20}, 0.5f, InQuad);
  EXPECT_FLOAT_EQ(eased.x, 2.5f);
  EXPECT_FLOAT_EQ(eased.y, 5);
}

TEST_F(UIHelperTest, ReadsEaseNamesInAnyCase) {
  EXPECT_EQ(PTween::ParseEaseType("outback"), PTween::EaseType::OutBack);
  EXPECT_EQ(PTween::ParseEaseType("wobble"), PTween::EaseType::Linear);
  // Comparing the whole list also proves that "outback" logged nothing. An unknown name is an
  // error, yet still yields Linear.
  EXPECT_EQ(log.errors, std::vector<std::string>{"Unknown PTween EaseType : wobble"});
  log.errors.clear();
}

// Angles are not wrapped back into 0 to 360: from 350 to 10 the way is 20 forward, ending at 370.
// From 10 to 350 it is 20 backward, so halfway is 0. A punch is zero at both ends; at 0.075 it
// stands at its amplitude times the decay 2^(-10 * 0.075).
TEST(PTween, TurnsTheShorterWay) {
  EXPECT_FLOAT_EQ(PTween::clerp(350, 10, 1), 370);
  EXPECT_FLOAT_EQ(PTween::clerp(10, 350, 0.5f), 0);
  EXPECT_FLOAT_EQ(PTween::clerp(10, 90, 0.5f), 50);
  EXPECT_FLOAT_EQ(PTween::punch(3, 0), 0);
  EXPECT_FLOAT_EQ(PTween::punch(3, 1), 0);
  EXPECT_NEAR(PTween::punch(3, 0.075f), 3 * std::exp2(-0.75f), 1e-5f);
}

}  // namespace
}  // namespace cw
