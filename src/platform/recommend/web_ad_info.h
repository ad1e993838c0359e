#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// The list service's reply: recommended games, and two tuning values for interstitials.
struct WebAdInfo {
  struct AdItem {
    bool operator==(const AdItem&) const = default;

    std::string Link;
    std::string Image;
  };

  std::vector<AdItem> Items;
  std::string Layout = "layout_normal";
  std::string cfg_show_rate = "0";
  std::string inst_interval = "0";
};

namespace TessikAdMsgParser {

/// A text that does not begin with '{' gives the defaults; one that does and is no JSON, nothing.
std::optional<WebAdInfo> ParseJson(std::string_view msg);
/// One item for each link around a picture. Picture paths are taken from `site`.
WebAdInfo ParseHtml(std::string_view msg, std::string_view site);

}  // namespace TessikAdMsgParser
}  // namespace cw
