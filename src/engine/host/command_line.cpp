/*
 * Wraps a CLI11 parser, and reads sizes and rectangles from text. A caller first binds variables
 * with `Add`, then calls `Parse`, which fills them through the references that the parser kept. An
 * empty result lets the program go on; a number is the status to exit with.
 */
#include "engine/host/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cmath>

#include "engine/data/text.h"
#include "engine/host/host.h"

namespace cw {

namespace {

/// The numbers between the separators, or nothing if any is not one.
std::vector<float> ParseNumbers(std::string_view text, char separator) {
  std::vector<float> numbers;
  for (const std::string_view piece : Split(text, separator)) {
    const auto number = ParseNumber<float>(piece);
    // One bad piece empties the whole list, so "1080xabc" fails the caller's check for two
    // numbers, as does an infinite or NaN value.
    if (!number || !std::isfinite(*number)) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

std::optional<Vec2> ParsePixelSize(std::string_view text) {
  const auto numbers = ParseNumbers(text, 'x');
  if (numbers.size() != 2 || numbers[0] <= 0 || numbers[1] <= 0) return std::nullopt;
  return Vec2{numbers[0], numbers[1]};
}

std::optional<Rect> ParsePixelRect(std::string_view text) {
  const auto numbers = ParseNumbers(text, ',');
  if (numbers.size() != 4) return std::nullopt;
  const Vec2 origin{numbers[0], numbers[1]};
  // The last two numbers are a size, not a corner: "10,20,100,200" spans (10, 20) to (110, 220).
  return Rect{origin, origin + Vec2{numbers[2], numbers[3]}};
}

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : app(std::make_unique<CLI::App>(description, program)) {
  app->set_version_flag("--version", program + " " + Host::Version());
}

CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& name, const std::string& valueName, std::string& value,
                      const std::string& help) {
  app->add_option(name, value, help)->type_name(valueName);
}

void CommandLine::Add(const std::string& name, const std::string& valueName,
                      std::vector<std::string>& values, const std::string& help) {
  // With dashes, each use takes one value, so that `--set a=1 file` leaves `file` to a positional
  // argument.
  app->add_option(name, values, help)
      ->type_name(valueName)
      ->allow_extra_args(!name.starts_with('-'));
}

void CommandLine::AddHostOptions(HostOptions& options) {
  Add("--data-dir", "DIR", options.dataFolder, "The folder that holds the saves");
  Add("--set", "KEY=VALUE", options.settings, "Overrides a setting of assets/settings.json");
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    app->parse(argc, argv);
  } catch (const CLI::Success& request) {
    // `Success` derives from `ParseError`, so it must be caught first. CLI11 prints the help or
    // the version here, and the status is 0.
    return app->exit(request);
  } catch (const CLI::ParseError& error) {
    return Fail(error.what());
  }
  return std::nullopt;
}

int CommandLine::Fail(std::string_view message, int status) const {
  fmt::print(stderr, "{}: {}\n", app->get_name(), message);
  return status;
}

}  // namespace cw
