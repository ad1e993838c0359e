#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/test_host.h"
#include "tables/metadata.h"

namespace cw {

/// One host with the real tables for the whole run of a fuzz target, made on first use.
inline Host& FuzzHost() {
  static TestHost* host = [] {
    SetLogSink([](LogLevel, std::string_view) {});
    auto* made = new TestHost();
    Metadata::LoadNow();
    return made;
  }();
  return **host;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace cw

/// Breaks the run, with the input saved, when a property of the code does not hold.
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) {       \
      __builtin_trap();       \
    }                         \
  } while (false)
