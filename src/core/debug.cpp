/*
 * Funnels the log calls of each severity into one writer, which appends the context and passes the
 * line to the engine's logger.
 */
#include "core/debug.h"

#include <string>

namespace cw::Debug {
namespace {

void Write(LogLevel level, std::string message, std::string_view context) {
  if (!context.empty()) message += fmt::format(" ({})", context);
  // The `cw::` is needed: a plain `Log` would find the `Debug` function of that name. With the
  // switch off the text is still built, unless the caller used `CW_DEBUG`.
  if constexpr (ENABLE_LOG != 0) cw::Log(level, message);
}

}  // namespace

void Log(const FormatArg& message, std::string_view context) {
  Write(LogLevel::Info, message.ToString(), context);
}

void LogWarning(const FormatArg& message, std::string_view context) {
  Write(LogLevel::Warning, message.ToString(), context);
}

void LogError(const FormatArg& message, std::string_view context) {
  Write(LogLevel::Error, message.ToString(), context);
}

void LogException(const std::exception& exception, std::string_view context) {
  Write(LogLevel::Error, exception.what(), context);
}

}  // namespace cw::Debug
