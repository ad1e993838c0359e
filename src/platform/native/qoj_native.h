#pragma once

#include <string>

namespace cw::QojNative {

/// The system's language as the game knows it: "zh", "tw" or "en".
std::string getLocaleCode();

}  // namespace cw::QojNative
