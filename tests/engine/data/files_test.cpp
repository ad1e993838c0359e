/*
 * Puts WriteFile and WriteFileSoon through the same three checks, each function arriving as a
 * pointer in the test parameter. A test writes inside a temporary folder of its own, reads the
 * result back with ReadFile and looks for a leftover draft, which would bear the file's name with
 * ".new" after it.
 */
#include "engine/data/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/host/temp_folder.h"
#include "support/full_disk.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

using Writer = bool (*)(const fs::path&, std::string_view);

class FileWriters : public testing::TestWithParam<Writer> {};

TEST_P(FileWriters, ReplaceTheWholeFileAndLeaveNoDraft) {
  const TempFolder folder;
  const fs::path file = fs::path(folder.Path()) / "save";
  ASSERT_TRUE(GetParam()(file, "a longer first content"));
  ASSERT_TRUE(GetParam()(file, "second"));
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
  // Empty content is a write like the others: the file must then read as an empty string, not as a
  // file that could not be read.
  ASSERT_TRUE(GetParam()(file, ""));
  EXPECT_EQ(ReadFile(file), "");
}

TEST_P(FileWriters, LeaveTheOldContentWholeOnAFullDisk) {
  const TempFolder folder;
  const fs::path file = fs::path(folder.Path()) / "save";
  ASSERT_TRUE(GetParam()(file, "old"));
  {
    // The 10,000 bytes are far more than the 100 given here, so the write has to fail partway. The
    // block ends the full disk before the old content is read back.
    const FullDisk full(100);
    EXPECT_FALSE(GetParam()(file, std::string(10'000, 'x')));
  }
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST_P(FileWriters, FailInAFolderThatIsMissingAndWriteNothing) {
  const TempFolder folder;
  const fs::path file = fs::path(folder.Path()) / "absent" / "save";
  EXPECT_FALSE(GetParam()(file, "content"));
  EXPECT_FALSE(fs::exists(file.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(Files, FileWriters, testing::Values(&WriteFile, &WriteFileSoon),
                         [](const testing::TestParamInfo<Writer>& info) {
                           // Names each run after its writer, so that a failure tells which of the
                           // two broke.
                           return info.param == &WriteFile ? "WaitingForTheDisk" : "Soon";
                         });

}  // namespace
}  // namespace cw
