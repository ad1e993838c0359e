/*
 * Builds small object trees from inline templates, steps the world by fixed frames and checks what
 * came of it. Make stores a template among the host's assets and instantiates it, Run advances the
 * world, and the two components defined here report back through a shared diary or through bound
 * fields. Reading the diary empties it, so several tests read it once after a set-up frame to drop
 * lines that do not matter to them. Faults in templates are read from the captured log.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/base/screen.h"
#include "engine/scene/collider.h"
#include "engine/scene/ui_root.h"
#include "engine/scene/world.h"
#include "support/test_host.h"

namespace cw {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

// Empties the diary as it returns it, so each expectation sees just the lines written since the
// last call.
std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Diary>().lines, {}); }

// Its lines go to one diary per run, not one per object, so the order of callbacks across parents
// and children can be compared.
class Witness : public Component {
 public:
  void Note(const std::string& what) { PerRun<Diary>().lines.push_back(Owner().Name() + what); }

  Routine Count() {
    Note(" 1");
    co_await Pause();
    Note(" 2");
    co_await Pause();
    Note(" 3");
  }

 private:
  static Routine Pause() { co_await Seconds(1); }

  void OnCreate() override { Note(" create"); }
  void OnEnable() override { Note(" enable"); }
  void OnStart() override { Note(" start"); }
  void OnDisable() override { Note(" disable"); }
  void OnDestroy() override { Note(" destroy"); }
  void OnTriggerEnter(Collider& other) override { Note(" enters " + other.Owner().Name()); }
};
CW_COMPONENT(Witness);

class Holder : public Component {
 public:
  // The quoted names are what templates write: "icon" as a ref, "count" and "poke" as attributes,
  // and "Bump" as a handler that an event attribute can name.
  void Bind(Binder& bind) override {
    bind.Ref("icon", icon);
    bind.Value("count", count);
    bind.Event("poke", onPoke);
    bind.Click("Bump", &Holder::Bump);
  }
  void Bump() { ++count; }

  Handle<Object> icon;
  int count = 0;
  Signal<> onPoke;
};
CW_COMPONENT(Holder);

class SceneTest : public ::testing::Test {
 protected:
  // Each call uses a new path from the counter, so no template replaces an earlier one. The result
  // is dereferenced unchecked, so the template must be one that builds.
  Object& Make(std::string xml, Object* parent = nullptr) {
    const std::string path = "Test/T" + std::to_string(made++);
    host->assets.Overlay(path + ".xml", std::move(xml));
    return *Instantiate(path, parent);
  }

  static void Run(int frames) {
    while (frames-- > 0) World::Current().Step(Time::kFixedStep);
  }

  TestHost host;
  LogCapture log;
  int made = 0;
};

TEST_F(SceneTest, LifeCycleRunsInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const Handle<Object> parent =
      &Make(R"(<group name="p" component="Witness"><group name="c" component="Witness"/></group>)");
  // Children come before parents within each phase, and the whole tree is created before any of it
  // is enabled.
  EXPECT_THAT(TakeDiary(), ElementsAre("c create", "p create", "c enable", "p enable"));

  const Handle<Witness> child = parent->Child(0).Get<Witness>();
  parent->Destroy();
  // Destroy only marks the tree. The handles stay valid until the frame ends, and the objects even
  // get their start callback within that frame.
  EXPECT_TRUE(child);
  Run(1);
  // Disabling goes child first but destruction goes parent first, so the two phases run in
  // opposite orders.
  EXPECT_THAT(TakeDiary(), ElementsAre("c start", "p start", "c disable", "p disable", "p destroy",
                                       "c destroy"));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, RoutinesBeginAtOnceAndStopWithTheirObject) {
  auto& witness = Object::Create("w").Add<Witness>();
  Run(1);
  TakeDiary();
  const RoutineHandle routine = witness.StartRoutine(witness.Count());
  // Count writes its first line as it starts and then waits a second. Thirty fixed steps make that
  // second, so 29 leave it waiting and the next one resumes it.
  Run(29);
  EXPECT_THAT(TakeDiary(), ElementsAre("w 1"));
  Run(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("w 2"));

  // Switching the object off ends the routine for good. Switching it on again does not resume it:
  // 60 steps would have been ample for the third line.
  witness.Owner().SetActive(false);
  witness.Owner().SetActive(true);
  Run(60);
  EXPECT_THAT(TakeDiary(), ElementsAre("w disable", "w enable"));
  EXPECT_FALSE(routine);
}

// The compiler destroys an owning lambda written inside `co_await` twice, so `Until` refuses one
// and takes it named.
using OwningCondition = decltype([shared = std::make_shared<int>()] { return *shared > 0; });
using ReferringCondition = decltype([](int& value) {
  return [&value] { return value > 0; };
}(std::declval<int&>()));
// Forwarding keeps the value category: a plain type stands for a temporary condition, and a type
// with & for a named one.
template <class Condition>
concept Awaits = requires(Condition&& condition) {
  Until(std::forward<Condition>(condition));
};
static_assert(!Awaits<OwningCondition>);
static_assert(Awaits<OwningCondition&>);
// This lambda holds just a reference and owns nothing, so it is accepted even as a temporary.
static_assert(Awaits<ReferringCondition>);

TEST_F(SceneTest, ANamedConditionKeepsWhatItOwnsUntilTheRoutineEnds) {
  auto& witness = Object::Create("w").Add<Witness>();
  Run(1);
  TakeDiary();
  const auto gate = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = gate;
  // The lambda captures nothing and takes its data as parameters, because parameters are kept in
  // the coroutine's frame, while captures would die with the temporary lambda at the end of this
  // statement.
  witness.StartRoutine([](Witness& self, std::shared_ptr<int> shared) -> Routine {
    const auto open = [shared] { return *shared >= 2; };
    co_await Until(open);
    self.Note(" open");
    // The parameter is moved into the second condition, while the first still holds its own copy.
    // Both must be released before the count can fall back to one.
    const auto wide = [shared = std::move(shared)] { return *shared >= 3; };
    co_await Until(wide);
    self.Note(" wide");
  }(witness, gate));
  Run(2);
  EXPECT_THAT(TakeDiary(), IsEmpty());
  *gate = 2;
  Run(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("w open"));
  *gate = 3;
  Run(2);
  EXPECT_THAT(TakeDiary(), ElementsAre("w wide"));
  Run(1);
  // The one owner left is the test's own gate. The weak pointer watches without adding to the
  // count.
  EXPECT_EQ(watch.use_count(), 1) << "the ended routine still holds its conditions";
}

TEST_F(SceneTest, ASceneLoadsLaterSparesWhatIsKeptAndIsSetUpBeforeItStarts) {
  host->assets.Overlay("Scenes/Next.xml",
                       R"(<scene><group name="n" component="Witness"/></scene>)");
  const Handle<Object> dropped = &Object::Create("dropped");
  // The routine below runs on this kept object, since a routine stops with its object and could
  // not report a load that destroyed its owner.
  auto& loader = Make(R"(<group name="l" component="Witness" keep="true"/>)").GetOrAdd<Witness>();
  Run(1);
  TakeDiary();

  loader.StartRoutine([](Witness& witness) -> Routine {
    const auto load = World::Current().LoadSceneAsync("Next");
    co_await Until([&load] { return load->isDone; });
    witness.Note(" loaded");
  }(loader));
  // Asking for the scene changes nothing yet; the old one goes during a later frame.
  EXPECT_TRUE(dropped);
  Run(3);
  EXPECT_FALSE(dropped);
  // The waiting routine resumes between the new scene's enable and its start, which gives the
  // loader a chance to set the scene up before its components start.
  EXPECT_THAT(TakeDiary(), ElementsAre("n create", "n enable", "l loaded", "n start"));
}

TEST_F(SceneTest, AFastProbeEntersEveryTriggerOnItsWayOnceAndInOrder) {
  // Far is made before near, so the expected order cannot come from the order of creation.
  Object& far = Make(R"(<collider name="far" role="trigger" size="10" x="4"/>)");
  Make(R"(<collider name="near" role="trigger" size="10" x="2"/>)");
  Make(R"(<collider name="aside" role="trigger" size="10" x="3" y="1"/>)");
  Object& probe = Make(R"(<collider name="p" component="Witness" role="probe" size="10"/>)");
  Run(1);
  TakeDiary();

  // One jump from x 0 to x 4 passes over near at x 2 and ends on far. The third trigger lies
  // beside the path at y 1 and is not entered. Two further frames on far add no second entry.
  probe.SetLocalPosition({4, 0});
  Run(3);
  EXPECT_THAT(TakeDiary(), ElementsAre("p enters near", "p enters far"));

  // A trigger switched off and on counts as newly entered by a probe that never moved. Near,
  // already left behind, stays silent.
  far.SetActive(false);
  far.SetActive(true);
  Run(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("p enters far"));
}

TEST_F(SceneTest, TapsGoToTheFrontMostColliderThatCanBeSeen) {
  Object& sheet = Make(R"(<group>
    <panel order="2"><collider name="high" size="100"/></panel>
    <panel order="1"><collider name="low" size="300"/></panel>
    <panel order="3" alpha="0"><collider name="hidden" size="100%"/></panel>
    <clip size="20" x="140"><collider name="clipped" size="100"/></clip>
  </group>)",
                       &UIRoot::Create());
  // The offset is taken from the middle of the screen, where the sheet's own origin lies.
  const auto pick = [](float x) {
    const Collider* hit = PickUI(Screen::Current().Size() / 2 + Vec2{x, 0});
    return hit != nullptr ? hit->Owner().Name() : "none";
  };
  // High, of order 2, covers low, of order 1. The panel of order 3 is in front of both, but at
  // alpha 0 it takes no taps.
  EXPECT_EQ(pick(0), "high");
  // High is 100 wide and ends at 50, while low is 300 wide and reaches 150.
  EXPECT_EQ(pick(100), "low");
  // The last collider would span 90 to 190, but its clip shows just 130 to 150, so 170 hits
  // nothing.
  EXPECT_EQ(pick(170), "none");
  sheet.SetLocalScale({0, 0});
  EXPECT_EQ(pick(0), "none");
}

TEST_F(SceneTest, PiecesTakeParametersStylesAndChildren) {
  host->assets.Overlay("Pieces/test.xml", R"(<library>
    <style name="roomy" for="crate" size="400 200"/>
    <piece name="crate" size="10" lid="">
      <group size="${size}"><group if="${lid}" name="lid"/><group name="inside"><slot/></group></group>
    </piece></library>)");
  Object& crate = Make(R"(<crate style="roomy" x="5">
      <group name="load" size="50%-10 100%" anchor="top-left" x="8"/></crate>)",
                       &UIRoot::Create());
  EXPECT_THAT(log.errors, IsEmpty());
  // The empty lid parameter makes the piece's condition false, so that group is not built.
  EXPECT_EQ(crate.FindChild("lid"), nullptr);
  EXPECT_EQ(crate.LocalPosition(), (Vec2{5, 0}));
  // The style's 400 by 200 replaces the piece's default size of 10. Half of 400 less 10 is 190,
  // measured against that box although the group in between states no size.
  EXPECT_EQ(crate.FindChild("inside/load")->Size(), (Vec2{190, 200}));
  // The top left corner of a centred 400 by 200 box is at (-200, 100), and x adds 8.
  EXPECT_EQ(crate.FindChild("inside/load")->LocalPosition(), (Vec2{-192, 100}));
}

TEST_F(SceneTest, WhatATemplatePlacedAgainstTheScreenFollowsItsSize) {
  Object& root = UIRoot::Create();
  Object& screen = Make(R"(<group name="screen" size="100% 100%">
      <group name="backdrop" size="100%+10 100%+10"/>
      <group name="bar" size="200 40" anchor="top" y="-20"/>
      <group name="box" size="300 300" anchor="bottom" pivot="bottom">
        <group name="corner" size="50%" anchor="top-right"/>
      </group>
    </group>)",
                        &root);
  Object& bar = *screen.FindChild("bar");
  Object& corner = *screen.FindChild("box/corner");
  bar.SetLocalPosition(bar.LocalPosition() + Vec2{7, 0});
  // The screen is 1334 high, so its top edge is at 667, and y takes off 20.
  EXPECT_EQ(bar.LocalPosition(), (Vec2{7, 647}));

  Screen::Current().Fit({1080, 2340});
  // The width stays 750 and the height follows the shape of the window: 2340 * 750 / 1080 = 1625.
  EXPECT_EQ(root.Size(), (Vec2{750, 1625}));
  EXPECT_EQ(screen.Size(), (Vec2{750, 1625}));
  EXPECT_EQ(screen.FindChild("backdrop")->Size(), (Vec2{760, 1635}));
  // Half of 1625 is 812.5, less 20. The 7 added by code survives, so a new size must shift the
  // position and not reset it.
  EXPECT_EQ(bar.LocalPosition(), (Vec2{7, 792.5f})) << "on the top edge, and still moved aside";
  EXPECT_EQ(screen.FindChild("box")->LocalPosition(), (Vec2{0, -812.5f}));
  // The box has its origin at the middle of its bottom edge, which puts its top right corner at
  // (150, 300).
  EXPECT_EQ(corner.LocalPosition(), (Vec2{150, 300})) << "its box keeps its size";
  EXPECT_EQ(corner.Size(), (Vec2{150, 150}));

  Screen::Current().Fit(Screen::kDesignSize);
  EXPECT_EQ(bar.LocalPosition(), (Vec2{7, 647}));
  EXPECT_EQ(screen.FindChild("backdrop")->Size(), (Vec2{760, 1344}));
}

TEST_F(SceneTest, AComponentGetsItsOwnReferencesAndTheNearestHandler) {
  Object& list = Make(R"(<group component="Holder" count="7">
    <group name="cell" component="Holder" poke="Bump" active="false"><group ref="icon"/></group>
    <group ref="icon" name="own"/></group>)");
  // The cell's icon comes first in the template but belongs to the cell's own Holder, so the list
  // must pass over it.
  EXPECT_EQ(list.Get<Holder>()->icon->Name(), "own");

  auto* copy = Instantiate<Holder>(*list.FindChild("cell"), &list);
  copy->onPoke.Emit();
  // The cell is inactive in the template, yet the copy made from it is live.
  EXPECT_TRUE(copy->IsLive());
  EXPECT_EQ(copy->icon->Parent(), &copy->Owner());
  // The copied event calls Bump on the copy, the nearest Holder, and so the list keeps its 7.
  EXPECT_EQ(copy->count, 1);
  EXPECT_EQ(list.Get<Holder>()->count, 7);
}

TEST_F(SceneTest, EachFaultOfATemplateIsOneErrorWithFileAndLine) {
  const std::pair<const char*, const char*> faults[] = {
      {"<wobble/>", "unknown element"},
      {R"(<group component="Nobody"/>)", "Nobody"},
      {R"(<group colour="red"/>)", "colour"},
      {R"(<group x="left"/>)", "bad x"},
      {R"(<group style="fancy"/>)", "fancy"},
      {R"(<group component="Holder"/>)", "icon"},
      {R"(<group component="Holder" ref="icon" poke="Nothing"/>)", "Nothing"},
      {"<group x=1/>", "attribute"},
      {R"(<sprite picture="Nowhere"/>)", "missing picture Nowhere"},
  };
  for (const auto& [element, complaint] : faults) {
    const std::string path = "Test/Fault" + std::to_string(made++);
    host->assets.Overlay(path + ".xml", std::string("<group>\n") + element + "\n</group>");
    Instantiate(path);
    // Taking the errors empties the log for the next fault, and the single matcher fails if one
    // fault causes a second message. That is why the row with the unknown handler also supplies
    // the icon.
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(AllOf(HasSubstr(path), HasSubstr("line 2"), HasSubstr(complaint))));
  }
  EXPECT_EQ(Instantiate("Test/Absent"), nullptr);
}

}  // namespace
}  // namespace cw
