#include "engine/host/preferences.h"

#include <gmock/gmock.h>

#include "engine/data/files.h"
#include "support/full_disk.h"
#include "support/test_host.h"

namespace cw {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  TempFolder folder;
  const std::string file = folder.Path() + "/prefs.db";
  LogCapture log;
};

TEST_F(PreferencesTest, StoresEachTypeAtTheCommitAndNoSooner) {
  const std::string text("a'\0饼", 6);
  Preferences store(file);
  store.SetInt("int", -7);
  store.SetFloat("float", 1);
  store.SetString("'; DROP TABLE prefs; --", text);
  store.SetString("digits", "12");
  store.SetInt("gone", 1);
  EXPECT_FALSE(Preferences(file).HasKey("int"));
  ASSERT_TRUE(store.Commit());
  store.DeleteKey("gone");
  store.CommitIfChanged();

  const Preferences stored(file);
  EXPECT_EQ(stored.GetInt("int"), -7);
  EXPECT_EQ(stored.GetFloat("float"), 1);
  EXPECT_EQ(stored.GetString("'; DROP TABLE prefs; --"), text);
  EXPECT_EQ(stored.GetString("digits"), "12");
  EXPECT_EQ(stored.GetInt("digits", 5), 5);
  EXPECT_FALSE(stored.HasKey("gone"));
}

TEST_F(PreferencesTest, AFailedCommitIsReportedChangesNothingAndIsTriedAgain) {
  const std::string large(200'000, 'x');
  Preferences store(file);
  store.SetString("a", "old");
  ASSERT_TRUE(store.Commit());
  int failures = 0;
  store.commitFailed.Connect([&failures] { ++failures; });
  {
    const FullDisk full(50'000);
    store.SetString("a", "new");
    store.SetString("b", large);
    store.CommitIfChanged();
    store.CommitIfChanged();
  }
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Preferences(file).GetString("a"), "old");

  store.SetString("a", "new");
  store.CommitIfChanged();
  EXPECT_EQ(Preferences(file).GetString("b"), large);
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  {
    Preferences store(file);
    store.SetString("save", std::string(50'000, 'x'));
    store.Commit();
  }
  const std::string damaged[] = {ReadFile(file)->substr(0, 20'000), "no database at all", "S"};
  for (const std::string& bytes : damaged) {
    WriteFile(file, bytes);
    Preferences store(file);
    EXPECT_FALSE(store.HasKey("save"));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Commit());
  }
  ASSERT_EQ(log.errors.size(), std::size(damaged));
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    const std::string aside = file + ".damaged-" + std::to_string(i + 1);
    EXPECT_EQ(ReadFile(aside), damaged[i]);
    EXPECT_THAT(log.errors[i], testing::HasSubstr(aside));
  }
}

}  // namespace
}  // namespace cw
