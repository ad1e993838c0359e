#include "engine/host/preferences.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/data/files.h"
#include "support/full_disk.h"
#include "support/test_host.h"

namespace cw {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  /// What a game killed now would leave on the disk: the file and its log, copied to `to`. The
  /// log's index is left behind, since the next start makes it again.
  std::string Killed(const TempFolder& to) const {
    const std::string copy = to.Path() + "/prefs.db";
    std::filesystem::copy_file(file, copy);
    std::filesystem::copy_file(file + "-wal", copy + "-wal");
    return copy;
  }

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
  // Only commits that wrote are counted: neither the failed one nor one with nothing to write.
  EXPECT_EQ(store.Commits(), 1);

  store.SetString("a", "new");
  store.CommitIfChanged();
  EXPECT_EQ(Preferences(file).GetString("b"), large);
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(store.Commits(), 2);
}

TEST_F(PreferencesTest, AKilledGameLosesNoCommitAndAFullDiskStillReadsIt) {
  Preferences store(file);
  store.SetString("a", "first");
  ASSERT_TRUE(store.Commit());
  store.SetString("a", "last");
  store.SetInt("b", 2);
  ASSERT_TRUE(store.Commit());
  const TempFolder killedFolder;
  const std::string killed = Killed(killedFolder);

  {
    // No room even for the index of the log: the store is read alone, and writes nothing.
    const FullDisk full(0);
    Preferences onFullDisk(killed);
    ASSERT_TRUE(onFullDisk.IsUsable());
    EXPECT_EQ(onFullDisk.GetString("a"), "last");
    EXPECT_EQ(onFullDisk.GetInt("b"), 2);
    onFullDisk.SetInt("b", 3);
    EXPECT_FALSE(onFullDisk.Commit());
  }
  EXPECT_EQ(Preferences(killed).GetInt("b"), 2);
}

TEST_F(PreferencesTest, ALongLogIsCopiedIntoTheFileItself) {
  Preferences store(file);
  // Some 11 pages of the log each, past its 1000 pages.
  const int commits = 100;
  for (int commit = 1; commit <= commits; ++commit) {
    store.SetString("save", std::string(40'000, static_cast<char>('a' + commit % 26)));
    store.SetInt("commit", commit);
    ASSERT_TRUE(store.Commit());
  }
  // Read without its log, the file holds what was copied into it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int inFile = 0;
  while (inFile != commits && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const TempFolder copyFolder;
    const std::string copy = copyFolder.Path() + "/prefs.db";
    std::filesystem::copy_file(file, copy);
    inFile = Preferences(copy).GetInt("commit");
  }
  EXPECT_EQ(inFile, commits);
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

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithItsLog) {
  {
    Preferences store(file);
    store.SetString("save", std::string(50'000, 'x'));
    ASSERT_TRUE(store.Commit());
  }
  // The file holds the large text, and the log only the last commit.
  Preferences store(file);
  store.SetString("last", "kept");
  ASSERT_TRUE(store.Commit());
  const TempFolder killedFolder;
  const std::string killed = Killed(killedFolder);
  WriteFile(killed, ReadFile(killed)->substr(0, 20'000));
  const std::string log = *ReadFile(killed + "-wal");

  Preferences fresh(killed);
  EXPECT_FALSE(fresh.HasKey("last"));
  fresh.SetInt("fresh", 1);
  ASSERT_TRUE(fresh.Commit());
  EXPECT_TRUE(ReadFile(killed + ".damaged-1-wal") == log);
  EXPECT_FALSE(Preferences(killed).HasKey("last"));
}

}  // namespace
}  // namespace cw
