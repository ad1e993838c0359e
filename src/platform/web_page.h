#pragma once

#include <string_view>

namespace cw {

/// The settings that hold the two sites' addresses.
inline constexpr std::string_view kPublisherSite = "web_url";
inline constexpr std::string_view kDeveloperSite = "developer_url";

/// Opens `path` at the address that a setting holds. Does nothing while that is empty.
void OpenWebPage(std::string_view setting, std::string_view path = {});
/// Whether the setting holds an address, so that `OpenWebPage` leads somewhere.
bool HasWebSite(std::string_view setting);

}  // namespace cw
