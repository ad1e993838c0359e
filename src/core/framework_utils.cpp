/*
 * Converts JSON to and from text, plain or in Base64, and hands out the player's stored id.
 */
#include "core/framework_utils.h"

#include "core/debug.h"
#include "engine/data/codec.h"
#include "engine/data/text.h"
#include "engine/host/host.h"

namespace cw::FrameworkUtils {
namespace {

constexpr char kUserIdKey[] = "player-uuid";
constexpr int kIndent = 2;

}  // namespace

std::string JsonSerialize(const Json& inputClass, bool isIntend) {
  return inputClass.Dump(isIntend ? kIndent : 0);
}

std::optional<Json> JsonDeserialize(std::string_view json, std::string* error) {
  auto value = Json::Parse(json, error);
  // A failed parse passes through here with the parser's own error; a valid non-object such as [1]
  // goes on to be refused below.
  if (!value || value->IsObject()) return value;
  if (error != nullptr) *error = "the text is no JSON object";
  return std::nullopt;
}

std::string JsonSerializeWithBase64(const Json& inputClass) {
  return EncodeBase64(inputClass.Dump());
}

std::optional<Json> JsonDeserializeWithBase64(std::string_view b) {
  // The byte order mark has to go first, as it is not part of the Base64 alphabet. Bad Base64 and
  // bad JSON both end as an empty result.
  const auto json = DecodeBase64(WithoutByteOrderMark(b));
  return json ? JsonDeserialize(*json) : std::nullopt;
}

std::string GetRandomUserId() {
  Host& host = Host::Current();
  std::string id = host.preferences.GetString(kUserIdKey);
  if (!id.empty()) {
    CW_DEBUG(Log(id));
    return id;
  }
  id = "player";
  // Zero padding keeps each half at 16 digits even for a small draw, so the id always has 38
  // characters.
  for (int half = 0; half < 2; ++half) id += fmt::format("{:016x}", host.random.Bits());
  host.preferences.SetString(kUserIdKey, id);
  host.preferences.Commit();
  return id;
}

}  // namespace cw::FrameworkUtils
