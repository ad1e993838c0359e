/*
 * Pins down the typed preference store: its exact file format, the moments at which it saves, its
 * recovery from a damaged file and its handling of failed or needless writes. Values go in through
 * the typed setters, and a host restart forces them to be read back from storage.
 */
#include "platform/prefs/x_player_prefs.h"

#include <gmock/gmock.h>

#include "engine/data/codec.h"
#include "engine/data/files.h"
#include "engine/scene/world.h"
#include "support/test_host.h"

namespace cw {
namespace {

using namespace XPlayerPrefs;

class TypedPreferencesTest : public testing::Test {
 protected:
  LogCapture log;
  TestHost host;
  // Initialised after the host, so the path is asked for with the host in place.
  const std::string file = GetSavePath();
};

TEST_F(TypedPreferencesTest, WritesTheFileAndItsBackupByteForByte) {
  SetInt("Count", 1);
  // Keys ignore case: this overwrites the first entry, which keeps its original spelling, Count.
  SetInt("COUNT", 2);
  SetVector2("at", {1, 0.5f});
  Save();
  // The JSON text begins at offset 16, after the tag and eight further header bytes.
  const std::string image =
      "SAVEDATA" + *DecodeHex("3ff7738bb7000000") +
      R"({"strPool":{},"floatPool":{},"intPool":{"Count":{"Key":"Count","Value":2}},"boolPool":{},)"
      R"("vector2Pool":{"at":{"Key":"at","ValueX":1.0,"ValueY":0.5}},"vector3Pool":{},)"
      R"("IsLoaded":false})";
  EXPECT_EQ(ReadFile(file), image);
  EXPECT_EQ(host->preferences.GetString("xplayerprefs.sav_bkdata"), EncodeBase64(image));
}

TEST_F(TypedPreferencesTest, IsSavedInTheBackgroundAndAtQuitDeletionsToo) {
  SetVector3("v", {1, 2, 3});
  // The same key may hold one value of each type, since every type has its own pool.
  SetString("v", "text");
  // Pausing is the only trigger for this save; Save is not called.
  World::Current().SetPaused(true);
  host.Restart();
  EXPECT_EQ(GetVector3("V"), (Vec3{1, 2, 3}));
  EXPECT_EQ(GetString("v"), "text");
  Save();
  DeleteKey("V");
  World::Current().NotifyQuit();
  host.Restart();
  EXPECT_FALSE(HasKey("v"));

  SetInt("n", 1);
  Save();
  DeleteAll();
  Save();
  host.Restart();
  EXPECT_FALSE(HasKey("n"));
}

TEST_F(TypedPreferencesTest, EveryKindOfDamageFallsBackOnTheBackup) {
  SetInt("n", 7);
  Save();
  const std::string good = *ReadFile(file);
  // Overwrites one byte: offsets 0, 8 and 15 hit the header, 30 the JSON.
  const auto patched = [&good](std::size_t at) { return std::string(good).replace(at, 1, "\x7F"); };
  const std::string soundButNoJson = "SAVEDATA" + *DecodeHex("2639f4cb09000000") + "123456789";
  for (const std::string& damaged : {good.substr(0, 15), good.substr(0, 40), patched(0), patched(8),
                                     patched(15), patched(30), soundButNoJson}) {
    // Damages the file alone; the copy in the host's preferences stays intact.
    WriteFile(file, damaged);
    host.Restart();
    EXPECT_EQ(GetInt("n"), 7) << EncodeHex(damaged);
  }
  // A missing file, unlike a damaged one, does not bring the backup into use.
  std::filesystem::remove(file);
  host.Restart();
  EXPECT_EQ(GetInt("n", -1), -1);
}

TEST_F(TypedPreferencesTest, AFailedWriteIsRepeatedAndAnUnchangedOneSkipped) {
  int completions = 0;
  const auto save = [&] {
    SaveModel().Save(GetSaveDirectory(), SaveFileName, [&] { ++completions; });
  };
  SetInt("n", 7);
  // A directory in the file's place makes the write fail.
  std::filesystem::create_directory(file);
  save();
  EXPECT_EQ(completions, 0);
  std::filesystem::remove(file);
  save();
  EXPECT_TRUE(std::filesystem::remove(file));

  // Storing the same value again gives nothing new to write, so the removed file must not
  // reappear.
  SetInt("n", 7);
  save();
  save();
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace cw
