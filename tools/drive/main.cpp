// Runs the game from a script, with no display: see docs/driver.md.

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/boot.h"
#include "drive/driver.h"
#include "engine/data/text.h"
#include "engine/host/command_line.h"

namespace cw {
namespace {

// Feeds the script to a fresh driver line by line. The driver is built inside the try block, so a
// failure while the game boots also ends in an error message and an exit status. At that point
// `where` is still empty, and the message names no script line.
int RunScript(std::istream& script, const HostOptions& options, const CommandLine& commandLine) {
  std::string where;
  try {
    Driver driver(options, BootGame);
    // std::endl flushes each answer, so a program reading through a pipe gets it before the next
    // command runs.
    driver.answered.Connect([](const Json& answer) { std::cout << answer.Dump() << std::endl; });
    int number = 0;
    for (std::string line; std::getline(script, line);) {
      where = fmt::format("line {} ({}): ", ++number, Trim(line));
      driver.Run(line);
    }
    return driver.Quit();
  } catch (const GameQuit& quit) {
    return commandLine.Fail(where + quit.what(), quit.Status());
  } catch (const std::runtime_error& error) {
    return commandLine.Fail(where + error.what(), EXIT_FAILURE);
  }
}

// Options that need parsing are first gathered as text, so that a malformed value can be told from
// one left out.
int Run(int argc, char** argv) {
  HostOptions options;
  std::string clock;
  std::string seed;
  std::string script;
  std::string screen;
  std::string safeArea;
  CommandLine commandLine("drive", "Runs the game from a script, with no display.");
  commandLine.AddHostOptions(options);
  commandLine.Add("--assets", "DIR", options.assetFolder, "The asset folder");
  commandLine.Add("--clock", "TIME", clock, "When the game starts (2025-03-05T12:00:00Z)");
  commandLine.Add("--seed", "N", seed, "The seed of the random numbers (1)");
  commandLine.Add("--locale", "NAME", options.locale, "The device's locale (en_US), such as zh_TW");
  commandLine.Add("--screen", "WxH", screen, "The screen's size in pixels (750x1334)");
  commandLine.Add("--safe-area", "X,Y,W,H", safeArea,
                  "What no notch covers, in pixels from the bottom left (all the screen)");
  commandLine.Add("SCRIPT", "", script, "Commands, one to a line (standard input)");
  // A status from Parse ends the run here with that exit code.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  // The assignment inside the condition stores the parsed size. It runs for a given text alone, so
  // leaving the option out keeps what HostOptions started with.
  if (!screen.empty() && !(options.screen = ParsePixelSize(screen))) {
    return commandLine.Fail("--screen is not a width and a height, such as 1080x2340: " + screen);
  }
  if (!safeArea.empty() && !(options.safeArea = ParsePixelRect(safeArea))) {
    return commandLine.Fail("--safe-area is not X,Y,W,H, such as 0,0,1080,2214: " + safeArea);
  }

  // The clock and the seed are parsed even when left out; a missing result counts as an error if
  // some text was given.
  options.clock = DateTime::Parse(clock);
  if (!clock.empty() && !options.clock) return commandLine.Fail("--clock is not a time: " + clock);
  options.seed = ParseNumber<std::uint64_t>(seed);
  if (!seed.empty() && !options.seed) return commandLine.Fail("--seed is not a number: " + seed);

  if (script.empty()) return RunScript(std::cin, options, commandLine);
  std::ifstream file(script);
  // On some systems a folder opens as a stream without an error and then yields no lines, which
  // would pass for an empty script.
  if (!file || std::filesystem::is_directory(script)) {
    return commandLine.Fail("cannot read " + script);
  }
  return RunScript(file, options, commandLine);
}

}  // namespace
}  // namespace cw

int main(int argc, char** argv) { return cw::Run(argc, argv); }
