/*
 * Checks how files are found and how texts are chosen from them. Overlay puts files into a host's
 * assets in memory, so each test makes a TestHost first and fills it. Localization then reads its
 * language files through those same assets.
 */
#include "engine/data/assets.h"

#include <gmock/gmock.h>

#include "engine/data/localization.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;

TEST(Assets, FindsFilesByPathOrNameInAnyCase) {
  TestHost host;
  Assets& assets = host->assets;
  assets.Overlay("Test/FX/Puff.xml", "puff");
  assets.Overlay("Test/FX/Puff.svg", "");
  // FXtra begins with the same letters as FX, so List must compare whole folder names, not just
  // the start of the text.
  assets.Overlay("Test/FXtra/Other.xml", "");

  EXPECT_EQ(assets.Resolve("text/EN", ".txt"), "Text/en.txt");
  EXPECT_EQ(assets.Read("Test/Fx/puff", ".xml"), "puff");
  EXPECT_EQ(assets.FindByName("puff", ".svg"), "Test/FX/Puff.svg");
  EXPECT_THAT(assets.List("test/fx", ".xml"), ElementsAre("Test/FX/Puff.xml"));
  // A path that climbs out of the asset folder finds nothing.
  EXPECT_FALSE(assets.Read("../CMakeLists.txt"));
}

TEST(Localization, FollowsTheSystemThenThePlayer) {
  TestHost host;
  // Covers a comment line, both kinds of line end, a written \n that becomes a line break, and
  // quotes that keep the outer blanks.
  host->assets.Overlay("Text/en.txt", "# note\r\nhi = Hi {0}\\n= you\r\nonly = \" English \"");
  host->assets.Overlay("Text/tw.txt", "hi = 你好{0}");
  host->device.SetLocale("zh_HK");
  EXPECT_EQ(LocalizeFormat("hi", 1), "你好1");
  // The tw file has no such key, so the English text stands in.
  EXPECT_EQ(Localize("only"), " English ");

  int changes = 0;
  Localization::Current().changed.Connect([&changes] { ++changes; });
  Localization::Current().SetLanguage("ko");
  Localization::Current().SetLanguage("en");
  EXPECT_EQ(LocalizeFormat("hi", 1), "Hi 1\n= you");
  // Only the change to en counts; asking for ko changed nothing.
  EXPECT_EQ(changes, 1);
}

TEST(Localization, ReportsAMissingKeyOnce) {
  TestHost host;
  LogCapture log;
  EXPECT_EQ(Localize("no_such_key"), "no_such_key");
  // Asked again, the key must not be logged or counted a second time.
  Localize("no_such_key");
  EXPECT_THAT(log.errors, ElementsAre("missing text: no_such_key"));
  EXPECT_EQ(host->assets.MissingCount(), 1);
}

}  // namespace
}  // namespace cw
