/*
 * Checks that the pictures, clips, rigs and layers named in the shipped tables exist among the
 * assets. Most tests gather names into a set, let MissingPictures or MissingClips strike out those
 * that are found, and expect nothing to remain, so a failure lists the absent names together. Rows
 * come through ContentTest, whose TearDown also fails a test that logged an error.
 */
#include <gmock/gmock.h>

#include <string>

#include "content/content_test.h"
#include "core/const_string.h"
#include "engine/anim/rig_data.h"
#include "engine/data/assets.h"
#include "engine/render/picture.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

using testing::IsEmpty;

class ContentArt : public ContentTest {
 protected:
  using NameSet = std::set<std::string>;

  // Works on its own copy of the set. The prefix serves only the lookup, so the names left over
  // read as they do in the table.
  static NameSet MissingPictures(NameSet names, const std::string& prefix = {}) {
    std::erase_if(names, [&](const std::string& name) { return Picture::Exists(prefix + name); });
    return names;
  }

  /// The clip of whichever rig has it, since templates decide which rig plays what.
  static std::shared_ptr<const RigData::Clip> FindClip(const std::string& name) {
    for (const std::string& file : Assets::Current().List("Spine", ".xml")) {
      const RigDataPtr rig = RigData::Load(Assets::ResourcePath(file));
      // A rig that does not load is passed over, and the first one in list order that has the clip
      // wins.
      if (auto clip = rig ? rig->FindClip(name) : nullptr) return clip;
    }
    return nullptr;
  }

  static NameSet MissingClips(NameSet names) {
    // The returned pointer serves as the condition: a clip that is found is not null, so its name
    // is erased.
    std::erase_if(names, FindClip);
    return names;
  }

  // True for exactly one such event; a missing clip, no event and a repeated event all give false.
  static bool Raises(const std::string& clipName, const std::string& event) {
    const auto clip = FindClip(clipName);
    return clip && std::ranges::count(clip->events, event, &AnimationClip::Event::name) == 1;
  }

  /// Every machine with every topping that some cake asks of it.
  std::set<std::pair<int, std::string>> MachineToppings() {
    std::set<std::pair<int, std::string>> pairs;
    for (const ShippedRow& product : Rows("Product")) {
      const std::vector<int> machines = product.Ints("machine_idx");
      for (std::size_t line = 0; line < machines.size(); ++line) {
        // The two columns run in parallel: machines "1;2" with names "a;b" give (1, a) and (2, b).
        // A shorter list of names makes `at` throw, and pairs shared by several products collapse
        // in the set.
        pairs.emplace(machines[line], product.List("ani_name").at(line));
      }
    }
    return pairs;
  }
};

TEST_F(ContentArt, ItemsChestsAndOffersHaveTheirPictures) {
  const std::map<std::string, std::vector<std::string>> columns = {
      {"Chest", {"img", "card_img", "v1_img", "v2_img", "v3_img"}},
      {"Event_Invest", {"invest_type_icon"}},
      {"Machine", {"machine_img"}},
      {"Package", {"icon"}},
      {"Related", {"bg_img"}},
      {"Shop", {"img", "stickers_img"}},
  };
  NameSet names;
  for (const auto& [table, pictures] : columns) names.merge(Names(table, pictures));
  // A name without "{0}" comes back from PerEvent as a single entry, so plain and per-event
  // pictures can share this path.
  for (const ShippedRow& item : Rows("Item")) names.merge(PerEvent(item["img"]));
  for (const char* name : {"Icon_EventPoint_{0}", "Icon_EventQuest_{0}", "EventEnter_Bg_{0}"}) {
    names.merge(PerEvent(name));
  }
  // A shop picture with "Bolt" in its name needs a twin with "Seed". Other names come back
  // unchanged and add nothing to the set.
  for (const std::string& name : Names("Shop", {"img"})) {
    names.insert(ReplaceAll(name, "Bolt", "Seed"));
  }
  for (int code = 0; code < 1000; ++code) names.insert(ConstString::GetPointPassIconString(code));
  // Drops blanks from item cells and from codes without an icon. The chest pictures are added
  // afterwards, so a blank among those would still be looked up.
  names.erase("");
  ASSERT_TRUE(Metadata::LoadNow());
  for (const ChestRow& chest : Metadata::Chest().Infos()) {
    names.insert({chest.BackImg, chest.FrontImg, chest.CoverImg});
  }
  EXPECT_THAT(MissingPictures(names), IsEmpty());
  EXPECT_THAT(Names("Machine", {"machine_img"}), testing::Each(testing::StartsWith("Quest")));
}

// A chest's picture names its box; an empty picture cell would draw nothing.
TEST_F(ContentArt, ChestsAreOneOfTheBoxesAndShowTheirFirstLine) {
  const NameSet boxes = {"Quest_Box", "Stage_Box", "Shop_Box1", "Shop_Box2",
                         "Shop_Box3", "Shop_Box6", "Shop_Box7", "Shop_Box8"};
  for (const ShippedRow& chest : Rows("Chest")) {
    EXPECT_TRUE(boxes.contains(chest["img"])) << chest["idx"] << ": " << chest["img"];
    for (const char* column : {"card_img", "v1_value", "v1_img"}) {
      EXPECT_NE(chest[column], "") << chest["idx"] << "." << column;
    }
  }
}

TEST_F(ContentArt, QuestsAndFloorTemplatesHaveTheirPicturesAndLayers) {
  const NameSet icons = {"Quest_Levelup",    "Quest_AddManager", "Quest_AddSlot", "Quest_Jump",
                         "Quest_MinusMoney", "Quest_PlusMoney",  "Quest_Money",   "Quest_Card",
                         "Quest_Nut",        "Quest_Seed",       "Quest_Any",     "Quest_Molding"};
  EXPECT_THAT(MissingPictures(icons), IsEmpty());
  for (const char* templateName :
       {"Prefabs/Factory/Machine/Machine", "Prefabs/Factory/Slot/Machine_Slot",
        "Prefabs/Factory/Card/Manager_Zaj", "Prefabs/Factory/UI/UI_Machine_Model",
        "Prefabs/Factory/UI/UI_Slot_Model", "Prefabs/UI/Popup/PopupDataLoad"}) {
    EXPECT_TRUE(Assets::Current().Resolve(templateName, ".xml")) << templateName;
  }
  NameSet layers;
  const std::string layerList = Assets::Current().ReadText("sorting_layers", ".txt").value();
  // Trimming keeps stray blanks or a carriage return from making a layer differ from its name in
  // the tables. A blank line does no harm, because Names never returns an empty name.
  for (std::string_view line : Split(layerList, '\n')) {
    layers.emplace(Trim(line));
  }
  NameSet named = Names("Machine", {"layer"});
  named.merge(Names("Machine_Slot", {"input_layer", "output_layer"}));
  EXPECT_THAT(named, testing::IsSubsetOf(layers));
}

TEST_F(ContentArt, CardsAndStationsHaveTheirClips) {
  NameSet bases = {Row("Item", 10601)["img"]};
  NameSet clips;
  for (const ShippedRow& card : Rows("Card")) {
    const bool isCrew = card.Int("event_type") != 0;
    clips.merge(PerEvent(card["ani"] + "_Card"));
    if (isCrew) clips.merge(PerEvent(card["ani"] + "_01_Run"));
    // Crew cards need the standing clips whatever their type; other cards need them unless they
    // are of type MACHINE or SLOT.
    if (isCrew || (card["type"] != "MACHINE" && card["type"] != "SLOT")) {
      bases.merge(PerEvent(card["ani"]));
    }
  }
  for (const std::string& base : bases) {
    clips.insert(base + "_01_Idle");
    // The show clip needs no entry in `clips`, since Raises is already false when it is missing.
    EXPECT_TRUE(Raises(base + "_01_Show", "Hit")) << base;
  }
  for (const char* clip :
       {"Event_{0}_Idle", "Event_{0}_Run", "Event_Box_{0}_Idle", "Event_Box_{0}_Start"}) {
    clips.merge(PerEvent(clip));
  }
  EXPECT_THAT(MissingClips(clips), IsEmpty());
}

TEST_F(ContentArt, EveryStepOfEveryCakeHasAPicture) {
  // A cell of "7" is looked up as "Cake/Cake7".
  EXPECT_THAT(MissingPictures(Names("Product", {"cake"}), "Cake/Cake"), IsEmpty());
  EXPECT_THAT(MissingPictures(Names("Stage_Collection", {"cake_img"}), "Cake/Cake"), IsEmpty());
}

TEST_F(ContentArt, RoomsHaveWallsTilesBeltsAndPresses) {
  EXPECT_THAT(MissingPictures(Names("Stage", {"bg_wall", "bg_tile"}), "StageMap/Map_Stage/"),
              IsEmpty());
  NameSet clips;
  for (const ShippedRow& stage : Rows("Stage")) {
    const std::string press = "Press_" + stage["machine_color"];
    clips.insert({"Belt_Run_" + stage["rail_ani"], "Belt_Tail_" + stage["rail_ani"],
                  press + "_Idle", press + "_Hit"});
  }
  EXPECT_THAT(MissingClips(clips), IsEmpty());
}

// A new shot restarts the punch's clip, so a later "Hit" would lose the cake.
TEST_F(ContentArt, PunchHitsOnceWellWithinTheShortestCoolDown) {
  // Must stop the test on failure: the next line dereferences the clip and reads its first event.
  ASSERT_TRUE(Raises("Press_Punch_Hit", "Hit"));
  const float hit = FindClip("Press_Punch_Hit")->events.front().time;
  for (const ShippedRow& row : Rows("Mold_Speed")) {
    // The hit must fall within the first quarter of the row's `speed`: for 2, before 0.5.
    EXPECT_LT(hit, std::stof(row["speed"]) / 4) << "level " << row["level"];
  }
}

TEST_F(ContentArt, MachinesAndSlotsHaveClipsForEveryTopping) {
  EXPECT_THAT(MissingPictures(Names("Machine", {"broken_img"}), "StageMap/MapCommon/"), IsEmpty());
  for (const auto& [idx, topping] : MachineToppings()) {
    // Both tables must have a row under the machine's number, or Row throws.
    const ShippedRow machine = Row("Machine", idx), slot = Row("Machine_Slot", idx);
    const std::string path =
        "Spine/Machine/Machine_" + machine["name"] + "/" + machine["spine_file_name"];
    // Loading is tried only for a rig that exists; otherwise the null pointer fails the
    // expectations below, which print the path.
    const RigDataPtr rig = RigData::Exists(path) ? RigData::Load(path) : nullptr;
    for (const char* column : {"default_ani_name", "addon_ani_name"}) {
      const std::string clip = ReplaceAll(machine[column], "{0}", topping);
      // A machine's clips must be in its own rig, whereas the slot clips below may come from
      // whichever rig has them.
      EXPECT_TRUE(rig && rig->FindClip(clip)) << path << ": " << clip;
    }
    // The prefix picks the column pair, such as "idle_ani_f" and then "addon_idle_ani_f".
    for (const std::string set : {"", "addon_"}) {
      const std::string idle = ReplaceAll(slot[set + "idle_ani_f"], "{0}", topping);
      const std::string run = ReplaceAll(slot[set + "run_ani_f"], "{0}", topping);
      EXPECT_TRUE(FindClip(idle)) << idle;
      EXPECT_TRUE(Raises(run, "Next_Hit")) << run;
    }
  }
}

}  // namespace
}  // namespace cw
