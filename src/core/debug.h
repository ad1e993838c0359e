#pragma once

#include <exception>
#include <string_view>

#include "engine/base/log.h"
#include "engine/data/format.h"

/// The logging switch. Build with -DENABLE_LOG=0 to silence `Debug`.
#ifndef ENABLE_LOG
#define ENABLE_LOG 1
#endif

/// `CW_DEBUG(LogFormat("{0}", Costly()))` calls `Debug`, and with the switch off does not even
/// evaluate the arguments.
#define CW_DEBUG(call)                                \
  do {                                                \
    if constexpr (ENABLE_LOG != 0) ::cw::Debug::call; \
  } while (false)

/// The game's diagnostics, with the patterns of `Format`.
namespace cw::Debug {

inline constexpr std::string_view ENABLE_LOGS = "ENABLE_LOG";

/// `context` names the scene object that the message is about.
void Log(const FormatArg& message, std::string_view context = {});
void LogWarning(const FormatArg& message, std::string_view context = {});
void LogError(const FormatArg& message, std::string_view context = {});
void LogException(const std::exception& exception, std::string_view context = {});

template <class... Args>
void LogFormat(std::string_view pattern, const Args&... args) {
  Log(Format(pattern, args...));
}

template <class... Args>
void LogWarningFormat(std::string_view pattern, const Args&... args) {
  LogWarning(Format(pattern, args...));
}

template <class... Args>
void LogErrorFormat(std::string_view pattern, const Args&... args) {
  LogError(Format(pattern, args...));
}

}  // namespace cw::Debug
