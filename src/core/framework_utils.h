#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"

/// JSON as the device services exchange it.
namespace cw::FrameworkUtils {

std::string JsonSerialize(const Json& inputClass, bool isIntend = false);
/// Nothing, and perhaps an `error`, for a text that is no JSON object.
std::optional<Json> JsonDeserialize(std::string_view json, std::string* error = nullptr);

std::string JsonSerializeWithBase64(const Json& inputClass);
std::optional<Json> JsonDeserializeWithBase64(std::string_view b);

/// "player" and 32 hex digits, drawn once and kept in the preferences.
std::string GetRandomUserId();

}  // namespace cw::FrameworkUtils

namespace cw::MiniJson {

/// Null for a text that is no JSON.
inline Json JsonDecode(std::string_view json) { return Json::Parse(json).value_or(nullptr); }
inline std::string JsonEncode(const Json& obj) { return obj.Dump(); }

}  // namespace cw::MiniJson
