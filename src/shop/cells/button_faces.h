#pragma once

#include <string_view>

/// The pictures that tell what a shop button will do.
namespace cw::ButtonFace {

inline constexpr std::string_view kBuy = "Btn_Upgrade_0";
inline constexpr std::string_view kWaiting = "Btn_Upgrade_1";
inline constexpr std::string_view kVideo = "Btn_Upgrade_3";
inline constexpr std::string_view kVip = "Btn_Upgrade_4";

}  // namespace cw::ButtonFace
