/*
 * Gives typed C++ functions to the methods of the native bridge, which are called by name and
 * answer in Json. A null answer turns into the fallback of the conversion, so callers need not
 * know which device they run on. The MD5 and `Encrypter` functions work in the process and do not
 * touch the bridge.
 */
#include "platform/native/qz_core_utils.h"

#include "core/framework_utils.h"
#include "engine/data/codec.h"
#include "engine/data/format.h"
#include "platform/native/native_bridge.h"

namespace cw::QZCoreUtils {
namespace {

constexpr std::string_view kUnknown = "unknown";

}  // namespace

GameConf GetGameConf() {
  const Json json = MiniJson::JsonDecode(ReadTextFileFromAssets("GameConf.json"));
  // Each switch falls back to true, so a package hides something only by saying so: a file with
  // just "ShowContact": false still shows the other two.
  return {.ShowTessikAd = json["ShowTessikAd"].AsBool(true),
          .ShowExternalLinks = json["ShowExternalLinks"].AsBool(true),
          .ShowContact = json["ShowContact"].AsBool(true)};
}

std::string ReadTextFileFromAssets(std::string_view fileName) {
  return CallNative("readTextFileFromAssets", {fileName}).AsString();
}

std::optional<std::string> GetDataFromAPK(std::string_view fileName) {
  const Json bytes = CallNative("getDataFromAPK", {fileName});
  // Tested before the conversion, which would turn a missing file into the same "" as an empty
  // one.
  if (bytes.IsNull()) return std::nullopt;
  return bytes.AsString();
}

void SocialShare(std::string_view title, std::string_view desc, std::string_view url,
                 std::string_view imagePath) {
  // Without a title the brackets and the line break go too, but the numbering stays, so {1} is
  // still `desc`. "Hi", "Play" and "U" give "【Hi】", then "Play U" on the next line.
  const auto text = Format(title.empty() ? "{1} {2}" : "【{0}】\n{1} {2}", title, desc, url);
  CallNative("openShareDialog", {text, imagePath});
}

void ShowAlertDialog(std::string_view title, std::string_view desc) {
  CallNative("showAlertDialog", {title, desc});
}

bool JoinQQGroup() { return CallNative("joinQQGroup").AsBool(); }
bool HasQQGroup() { return CallNative("hasQQGroup").AsBool(); }

std::string GetDeviceCRC() { return CallNative("getDeviceCRC").AsString(kUnknown); }
std::string GetAppName() { return CallNative("getAppName").AsString(kUnknown); }
std::string GetAppVersion() { return CallNative("getAppVersion").AsString(kUnknown); }
bool IsDebugVersion() { return CallNative("isDebugVersion").AsBool(); }

bool IsAppOnDevice(std::string_view packageName) {
  return CallNative("isAppOnDevice", {packageName}).AsBool();
}

std::string EncodeBase64(std::string_view value) {
  return CallNative("encodeBase64", {value}).AsString();
}

// Text that cannot be decoded comes back as "", just like an empty result;
// `Encrypter::Base64Decode` tells the two apart.
std::string DecodeBase64(std::string_view value) {
  return CallNative("decodeBase64", {value}).AsString();
}

std::string GetMD5Hash(std::string_view msg) { return EncodeHex(Md5(msg)); }

// The `cw::` is needed: the bare name would find the `EncodeBase64` above, which goes through the
// bridge.
std::string Encrypter::Base64Encode(std::string_view source) { return cw::EncodeBase64(source); }

std::optional<std::string> Encrypter::Base64Decode(std::string_view source) {
  return cw::DecodeBase64(source);
}

}  // namespace cw::QZCoreUtils
