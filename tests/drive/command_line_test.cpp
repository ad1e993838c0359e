/*
 * Runs the built programs as child processes and judges them by exit status, standard output and
 * log. Launch carries each test: it writes the input to a file, lets the shell run the command in
 * a folder of its own, waits, and reads the results back into an Outcome. The tests share nothing
 * but what they pass to Launch, so their order does not matter. PngSize reads a picture's size
 * straight from its bytes, which checks a shot without the engine's own decoder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/data/files.h"
#include "engine/data/text.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status = 0;
  std::string out;
  std::string log;
};

/// Runs one of the built programs with no display, `input` on its standard input.
Outcome Launch(std::string_view command, std::string_view input = "") {
  // The folder is both the working directory and the data home, so a launch does not see what an
  // earlier one saved there.
  const TempFolder folder;
  WriteFile(folder.Path() + "/in", input);
  // The command stays outside the quotes so that the shell splits it into program and options. The
  // redirections come after the cd, so in, out and log are names within the folder.
  const std::string line =
      fmt::format("cd '{0}' && XDG_DATA_HOME='{0}' SDL_VIDEODRIVER=none '{1}'/{2} <in >out 2>log",
                  folder.Path(), CAKEWORKS_PROGRAMS, command);
  // This blocks until the program has ended, so both files are complete when they are read.
  const int result = std::system(line.c_str());
  return {WEXITSTATUS(result), *ReadFile(folder.Path() + "/out"),
          *ReadFile(folder.Path() + "/log")};
}

TEST(CommandLine, WhatCannotStartSaysWhyInOneLine) {
  // This host must outlive the loop: the two commands that name its folder are expected to fail
  // because of it.
  const TestHost firstCopy;
  const std::string heldFolder = " --data-dir " + firstCopy->FilesDirectory();
  // Each pair is a command and a text that its log must contain. Plain cakeworks fails because
  // Launch gives SDL no display.
  const std::pair<std::string, std::string> cases[] = {
      {"cakeworks --fast", "--fast"},
      {"cakeworks --set colour=red", "colour"},
      {"cakeworks --set development=perhaps", "development"},
      {"cakeworks", "cannot open a window"},
      {"cakeworks" + heldFolder, firstCopy->FilesDirectory()},
      {"drive" + heldFolder, firstCopy->FilesDirectory()},
      {"drive --clock noon", "noon"},
      {"drive --seed x", "--seed"},
      {"drive absent.drive", "absent.drive"},
      {"drive --screen 1080", "--screen"},
      {"drive --safe-area 0,0,1080", "--safe-area"},
      {"cakeworks --window wide", "--window"},
  };
  for (const auto& [command, reason] : cases) {
    const Outcome outcome = Launch(command);
    EXPECT_NE(outcome.status, 0) << command;
    EXPECT_THAT(outcome.log, HasSubstr(reason)) << command;
    // Trim takes off the closing line break, which would otherwise count as a second, empty line.
    EXPECT_EQ(Split(Trim(outcome.log), '\n').size(), 1) << outcome.log;
  }
}

TEST(CommandLine, AScriptAnswersInJsonAndStopsAtTheLineThatFails) {
  const Outcome outcome = Launch("drive", "# warm up\nwait 1\nstats\ntap Nothing\nstats\n");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.log, HasSubstr("line 4"));
  EXPECT_EQ(Json::Parse(outcome.out).value_or(Json())["frames"], Json(30));
}

TEST(CommandLine, TheLocaleChoosesTheLanguageOfANewGame) {
  // Only the first pair is spelt out, because it gives the list its element type; the braces after
  // it convert to that type.
  for (const auto& [locale, language] : {std::pair{"zh_TW", "tw"}, {"zh_CN", "zh"}, {"", "en"}}) {
    const std::string option = *locale == '\0' ? "" : fmt::format(" --locale {}", locale);
    const Outcome outcome = Launch("drive" + option, "until Press\nrecord 0\n");
    ASSERT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_EQ(Json::Parse(outcome.out).value_or(Json())["CurrentLanguage"], Json(language))
        << locale;
  }
}

/// The width and height that a PNG file's header gives.
std::pair<int, int> PngSize(const std::string& file) {
  const std::string bytes = ReadFile(file).value_or("");
  // Reads four bytes, highest first: 00 00 02 EE gives 2 * 256 + 238 = 750. The bound on i keeps a
  // short file from being read past its end.
  const auto number = [&bytes](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i) {
      // Where char is signed, a byte such as EE would become negative without the cast and set all
      // the higher bits.
      value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
  };
  // A PNG begins with 8 bytes of signature, then 4 of length and 4 of chunk type, so the width is
  // at 16 and the height at 20.
  return {number(16), number(20)};
}

TEST(CommandLine, AShotIsOfTheScreensShapeAtTheDesignWidth) {
  const TempFolder shots;
  // The design width is 750, so a screen of 1080x2340 gives a height of 2340 * 750 / 1080 = 1625.
  // The safe area must not alter the size of the picture.
  for (const auto& [screen, height] : {std::pair{"", 1334}, {" --screen 1080x2340", 1625}}) {
    const std::string file = shots.Path() + "/shot.png";
    const Outcome outcome = Launch(fmt::format("drive{} --safe-area 0,0,1080,2214", screen),
                                   fmt::format("wait 1\nshot {}\n", file));
    ASSERT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_EQ(PngSize(file), std::pair(750, height)) << screen;
  }
}

TEST(CommandLine, TheSameSeedAndScriptGiveTheSameOutput) {
  const auto play = [](int seed) {
    return Launch(fmt::format("drive --seed {}", seed), "wait 3\nmonkey 150\nui\nrecord\n");
  };
  const Outcome first = play(5);
  EXPECT_EQ(first.status, 0) << first.log;
  EXPECT_EQ(play(5).out, first.out);
  EXPECT_NE(play(6).out, first.out)
      << "the seed made no difference, so the likeness proves nothing";
}

}  // namespace
}  // namespace cw
