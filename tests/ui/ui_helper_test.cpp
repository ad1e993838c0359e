#include "ui/ui_helper.h"

#include "engine/scene/sorting.h"
#include "support/ui_fixture.h"
#include "ui/ptween.h"
#include "ui/resources/tycoon_resources.h"
#include "ui/ui_helper_looks.h"

namespace cw {
namespace {

using UIHelperTest = UIFixture;

TEST_F(UIHelperTest, AddChildResetsThePoseAndLayerOfTheRootAlone) {
  Assets::Current().Overlay(
      "Test/Cell.xml",
      R"(<group x="5" scale="2" rotation="30" layer="A"><group layer="B" x="7"/></group>)");
  const Object& cell = *UIHelper::AddChild(&root, "Test/Cell");
  EXPECT_EQ(cell.Name(), "Cell");
  EXPECT_EQ(cell.Layer(), root.Layer());
  EXPECT_EQ(cell.Child(0).Layer(), "B");
  EXPECT_NEAR((cell.Child(0).ScreenPosition() - kScreenSize / 2 - Vec2{7, 0}).Length(), 0, 0.01);
}

TEST_F(UIHelperTest, DestroyedChildrenAreGoneAtOnceAndFreedLater) {
  Object& list = Build("<group><group/><group/></group>");
  const Handle<Object> child = &list.Child(1);
  UIHelper::DestroyChildren(list);
  EXPECT_EQ(list.ChildCount(), 0);
  EXPECT_FALSE(child->IsActiveSelf());
  Step();
  EXPECT_FALSE(child);
}

TEST_F(UIHelperTest, APopupIsLiftedWithItsPanelsInOrder) {
  Object& popup =
      Build(R"(<panel depth="-2"><panel name="inner" depth="1" active="false"/></panel>)");
  UIHelper::AdjustPopupDepth(popup, Build(R"(<panel depth="40"/>)"));
  EXPECT_EQ(popup.Get<Panel>()->Depth(), 41);
  EXPECT_EQ(Named<Panel>("inner").Depth(), 44);
}

TEST_F(UIHelperTest, ReadsColours) {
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
  EXPECT_FALSE(resources.GetSprite("quest_box"));
  const PicturePtr picture = resources.GetLoadSprite("Item", "quest_box");
  ASSERT_TRUE(picture);
  EXPECT_EQ(resources.GetSprite("quest_box"), picture);
  resources.RemoveSprite("quest_box");
  EXPECT_FALSE(resources.GetSprite("quest_box"));
  resources.LoadSpriteData("Item");
  EXPECT_TRUE(resources.GetSprite("Quest_Box"));
}

TEST(PTween, TurnsTheShorterWay) {
  EXPECT_FLOAT_EQ(PTween::clerp(350, 10, 1), 370);
  EXPECT_FLOAT_EQ(PTween::clerp(10, 350, 0.5f), 0);
  EXPECT_FLOAT_EQ(PTween::clerp(10, 90, 0.5f), 50);
}

}  // namespace
}  // namespace cw
