/*
 * Reads the recommendation list from either of two formats into a WebAdInfo. ParseJson relies on
 * the JSON reader, while ParseHtml cuts a page into pieces with TakeBetween, which eats its input
 * from the front so that repeated calls walk through the text.
 */
#include "platform/recommend/web_ad_info.h"

#include "core/framework_utils.h"
#include "engine/data/text.h"

namespace cw::TessikAdMsgParser {
namespace {

/// Takes everything up to and with `closing` off the front of `text`, and gives what the two
/// enclose.
std::optional<std::string_view> TakeBetween(std::string_view& text, std::string_view opening,
                                            std::string_view closing) {
  const auto found = text.find(opening);
  // When either mark is missing, `text` is left as it was.
  if (found == std::string_view::npos) return std::nullopt;
  const auto start = found + opening.size();
  const auto end = text.find(closing, start);
  if (end == std::string_view::npos) return std::nullopt;
  const auto inside = text.substr(start, end - start);
  text.remove_prefix(end + closing.size());
  return inside;
}

}  // namespace

std::optional<WebAdInfo> ParseJson(std::string_view msg) {
  WebAdInfo info;
  if (!msg.starts_with('{')) return info;
  const auto json = FrameworkUtils::JsonDeserialize(msg);
  if (!json) return std::nullopt;
  for (const Json& item : (*json)["Items"].Items()) {
    info.Items.push_back({item["Link"].AsString(), item["Image"].AsString()});
  }
  // Passes the field's present value as the fallback, which keeps the struct's default.
  info.Layout = (*json)["Layout"].AsString(info.Layout);
  info.cfg_show_rate = (*json)["cfg_show_rate"].AsString(info.cfg_show_rate);
  info.inst_interval = (*json)["inst_interval"].AsString(info.inst_interval);
  return info;
}

WebAdInfo ParseHtml(std::string_view msg, std::string_view site) {
  const std::string page = ReplaceAll(ReplaceAll(msg, "\r", ""), "\n", "");
  // The pieces are views into `page`, so it must live until the loop ends; the items take copies.
  std::string_view rest = page;
  WebAdInfo info;
  while (auto anchor = TakeBetween(rest, "<a ", "</a>")) {
    // The empty opening matches at once, so this takes everything up to the first '>'. From
    // `href="x"><img src="y.png">` it takes `href="x"` and leaves the image tag for the search for
    // src.
    auto attributes = TakeBetween(*anchor, "", ">").value_or("");
    const auto link = TakeBetween(attributes, "href=\"", "\"");
    const auto image = TakeBetween(*anchor, "src=\"", "\">");
    if (link && image) info.Items.push_back({std::string(*link), std::string(site).append(*image)});
  }
  return info;
}

}  // namespace cw::TessikAdMsgParser
