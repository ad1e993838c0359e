#pragma once

#include <string_view>

/// The names that the floor's code shares with its templates.
namespace cw::FloorNames {

// The states of a door's animator.
inline constexpr std::string_view kDoorOpen = "Open";
inline constexpr std::string_view kDoorClose = "Close";

inline constexpr std::string_view kCakeFolder = "Cake";

}  // namespace cw::FloorNames
