#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

#include "engine/base/geometry.h"

namespace cw {

struct HostOptions;

/// "1080x2340": a width and a height, both positive.
std::optional<Vec2> ParsePixelSize(std::string_view text);
/// "0,0,1080,2214": x, y, width and height.
std::optional<Rect> ParsePixelRect(std::string_view text);

/// The options of a program. Each has `--help` and `--version`.
class CommandLine {
 public:
  static constexpr int kUsageStatus = 2;

  CommandLine(const std::string& program, const std::string& description);
  ~CommandLine();

  /// A name without dashes is positional. The variables must last until `Parse`.
  void Add(const std::string& name, const std::string& valueName, std::string& value,
           const std::string& help);
  /// An option that may be repeated, or all the remaining positional arguments.
  void Add(const std::string& name, const std::string& valueName, std::vector<std::string>& values,
           const std::string& help);
  /// `--data-dir` and `--set`.
  void AddHostOptions(HostOptions& options);

  /// The exit status, if the program has nothing more to do: after help or a bad option.
  std::optional<int> Parse(int argc, const char* const* argv);
  /// Writes "program: message" to standard error, and returns `status`.
  int Fail(std::string_view message, int status = kUsageStatus) const;

 private:
  std::unique_ptr<CLI::App> app;
};

}  // namespace cw
