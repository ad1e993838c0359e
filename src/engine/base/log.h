#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace cw {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Writes one line to the sink: standard error, unless replaced.
void Log(LogLevel level, std::string_view message);

/// Returns the previous sink; an empty one stands for standard error.
LogSink SetLogSink(LogSink sink);

/// The error lines of this process so far.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
  Log(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace cw
