/*
 * Parses the config texts of two tracker add-ons through one shared reader, which logs whether the
 * parse succeeded.
 */
#include "platform/analytics/tracker_config.h"

#include "core/debug.h"
#include "core/framework_utils.h"

namespace cw {
namespace {

Json ReadConfigFile(std::string_view text) {
  const auto json = FrameworkUtils::JsonDeserialize(text);
  CW_DEBUG(Log(json ? "Load QConfigFile... ok" : "Load QConfigFile... failed"));
  // A failed parse becomes a JSON null, so both Load methods can look up their keys without a
  // check of their own.
  return json.value_or(nullptr);
}

}  // namespace

QTDConfig::QConfigFile QTDConfig::Load(std::string_view json) {
  const Json file = ReadConfigFile(json);
  return {file["AnalyticsAppID"].AsString(), file["AnalyticsChannelID"].AsString()};
}

QTenjinConfig::QConfigFile QTenjinConfig::Load(std::string_view json) {
  return {ReadConfigFile(json)["AnalyticsApiKey"].AsString()};
}

}  // namespace cw
