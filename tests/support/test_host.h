#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/temp_folder.h"

namespace cw {

/// Collects the log while it lives, in place of printing it.
class LogCapture {
 public:
  LogCapture()
      : previous(SetLogSink([this](LogLevel level, std::string_view line) {
          (level == LogLevel::Error     ? errors
           : level == LogLevel::Warning ? warnings
                                        : infos)
              .emplace_back(line);
        })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { SetLogSink(std::move(previous)); }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  LogSink previous;
};

/// The host of one test: the game's own assets, an empty data folder, a fixed seed, and a clock
/// that stands at noon on 5 March 2025 until it is advanced. The run ends with it.
class TestHost {
 public:
  /// `settings` are "key=value" overrides.
  explicit TestHost(std::vector<std::string> settings = {})
      : options{.dataFolder = folder.Path(),
                .assetFolder = CAKEWORKS_TEST_ASSETS,
                .settings = std::move(settings),
                .clock = DateTime(2025, 3, 5, 12),
                .seed = 1} {
    Open();
  }

  /// Ends the run, and begins another on the same data folder, `seconds` later.
  void Restart(double seconds = 0) {
    options.clock = host->clock.UtcNow().AddSeconds(seconds);
    host.reset();
    Open();
  }

  Host* operator->() const { return host.get(); }
  Host& operator*() const { return *host; }

 private:
  void Open() {
    std::string error;
    host = Host::Open(options, error);
    if (!host) throw std::runtime_error(error);
  }

  TempFolder folder;
  HostOptions options;
  std::unique_ptr<Host> host;
};

}  // namespace cw
