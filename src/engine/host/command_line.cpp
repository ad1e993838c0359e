#include "engine/host/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/host/host.h"

namespace cw {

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
