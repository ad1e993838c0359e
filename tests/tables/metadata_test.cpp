/*
 * Runs the whole table load against a test host, at once through `LoadNow` or as a routine spread
 * over frames, and checks its result, logged errors and progress. The tests change settings and
 * lay files over the assets before they load, since the load reads both. `Load` starts the routine
 * on a scene object and steps the world until the callback fills `result`.
 */
#include <map>
#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "tables/factory/mold_speed_info.h"
#include "tables/metadata.h"
#include "tables/source/blowfish.h"
#include "tables/source/csv_reader.h"
#include "tables/stages/stage_info.h"
#include "tables/table_test.h"

namespace cw {
namespace {

struct RecordingView : LoadingView {
  void Show() override { shown = true; }
  void SetProgress(float fraction) override { progress.push_back(fraction); }

  bool shown = false;
  std::vector<float> progress;
};

class MetadataTest : public TableTest {
 protected:
  // The world is cleared while `result` and the host still exist, because a routine that has not
  // finished holds a callback that writes to `result`.
  ~MetadataTest() override { World::Current().Clear(); }

  /// Runs a load to its completion, and answers the frames that it took.
  int Load(LoadingView* view) {
    result.reset();
    auto& runner = Object::Create("Runner").Add<Component>();
    runner.StartRoutine(Metadata::Init(view, [this](bool succeeded) { result = succeeded; }));
    int frames = 0;
    // The cap ends a load that never answers; `result` then stays empty and equals neither true
    // nor false.
    for (; !result && frames < 100; ++frames) World::Current().Step(1.f / 30);
    return frames;
  }

  std::optional<bool> result;
};

TEST_F(MetadataTest, TheShippedTablesLoadCleanlyInBothRegions) {
  for (const bool chinese : {true, false}) {
    host.Restart();
    host->settings.Set("region_chinese", chinese);
    host->assets.Hide(chinese ? "Metas/Event_PointPass.json" : "Metas/Event_PointPass_CN.json");
    EXPECT_TRUE(Metadata::LoadNow());
    EXPECT_EQ(Errors(), Lines{});
    EXPECT_EQ(Metadata::MoldMaxLevel(), Metadata::MoldSpeed().MaxLevel() - 1);
  }
}

TEST_F(MetadataTest, TheShippedTablesReadTheSameEnciphered) {
  const std::string key = "qwertyuiopasdfghjklz";
  host->settings.Set("table_key", key);
  std::map<std::string, TableRows> plain;
  for (const std::string& file : host->assets.List("Metas", ".json")) {
    const std::string name(Assets::BareName(file));
    auto rows = CSVReader::Read(name);
    ASSERT_TRUE(rows) << name;
    plain.emplace(name, std::move(*rows));
    // Whoever enciphers a table fills its last block with blanks, and may break the lines.
    std::string text = *host->assets.Read(file);
    // The outer remainder keeps a full last block from gaining another: 13 bytes gain 3 blanks, 16
    // gain none.
    text.append((8 - text.size() % 8) % 8, ' ');
    std::string lines = *Blowfish(key).Encipher(text);
    // Each break pushes the rest along by one, so breaks at 76, 153 and 230 leave lines of 76
    // characters.
    for (std::size_t at = 76; at < lines.size(); at += 77) lines.insert(at, "\n");
    host->assets.Overlay(file, std::move(lines));
  }
  // Guards against a listing that finds nothing, with which the loop below would pass unseen; a
  // new table raises the count.
  EXPECT_EQ(plain.size(), 34u);
  for (const auto& [name, rows] : plain) EXPECT_EQ(CSVReader::Read(name), rows) << name;
  EXPECT_TRUE(Metadata::LoadNow());
  EXPECT_EQ(Errors(), Lines{});

  host->settings.Set("table_key", "");
  EXPECT_FALSE(Metadata::LoadNow());
}

TEST_F(MetadataTest, LoadsOneStepAFrame) {
  Lines folders;
  Metadata::SpriteFolderWanted().Connect(
      [&](std::string_view folder) { folders.emplace_back(folder); });
  RecordingView view;
  const int frames = Load(&view);
  EXPECT_EQ(result, true);
  EXPECT_EQ(frames, 38);
  EXPECT_TRUE(view.shown);
  ASSERT_EQ(view.progress.size(), 38u);
  // Compared exactly, so the load has to divide in the same way: report 36 is 36 / 37 and report
  // 37 is 37 / 37.
  EXPECT_EQ(view.progress[36], 36.f / 37);
  EXPECT_EQ(view.progress[37], 1);
  EXPECT_EQ(folders, (Lines{"Item", "StageMap/MapCommon"}));
  EXPECT_EQ(host->preferences.GetInt("first_open_loading"), 1);
  EXPECT_EQ(Load(&view), frames + 1);
}

TEST_F(MetadataTest, ABrokenTableFailsTheLoadButNotTheOtherTables) {
  host->assets.Hide("Metas/Mold_Speed.json");
  Load(nullptr);
  EXPECT_EQ(result, false);
  EXPECT_THAT(Errors(), testing::Contains("table Mold_Speed failed to load"));
  EXPECT_GT(Metadata::Stage().GetInfoLength(0), 0);
}

TEST_F(MetadataTest, BrokenConstantsDoNotFailTheLoad) {
  host->assets.Overlay("Metas/Define.json", "[{");
  EXPECT_TRUE(Metadata::LoadNow());
  EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr("Define")));
}

}  // namespace

}  // namespace cw
