#include "engine/base/log.h"

#include <cstdio>

namespace cw {
namespace {

/// The log belongs to the process, not to one run: it must work while a run starts and ends.
struct LogState {
  LogSink sink;
  int errors = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

std::string_view NameOf(LogLevel level) {
  if (level == LogLevel::Error) return "error";
  return level == LogLevel::Warning ? "warning" : "info";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (level == LogLevel::Error) ++State().errors;
  if (State().sink) {
    State().sink(level, message);
  } else {
    std::fputs(fmt::format("[{}] {}\n", NameOf(level), message).c_str(), stderr);
  }
}

LogSink SetLogSink(LogSink sink) { return std::exchange(State().sink, std::move(sink)); }

int LoggedErrorCount() { return State().errors; }

}  // namespace cw
