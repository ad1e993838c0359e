/*
 * Answers native calls on a desktop by comparing the method's name with a fixed list and asking
 * the host or the codec. Methods with an answer return at once, while those that only act run on
 * to the shared null at the end, where unknown names arrive too.
 */
#include "platform/native/desktop_bridge.h"

#include <string>

#include "core/framework_utils.h"
#include "engine/data/codec.h"
#include "engine/host/host.h"

namespace cw {
namespace {

// Keeps "no data" apart from "empty data": an absent text becomes null, an empty one stays a
// string.
Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

Json DesktopBridge::Call(std::string_view method, const Arguments& arguments) {
  Host& host = Host::Current();
  // An argument that was not passed reads as an empty string, so a short list is never indexed
  // past its end.
  const auto text = [&arguments](std::size_t index) {
    return index < arguments.size() ? arguments[index].AsString() : std::string();
  };
  if (method == "readTextFileFromAssets") return OrNull(host.assets.ReadText(text(0)));
  if (method == "getDataFromAPK") return OrNull(host.assets.Read(text(0)));
  if (method == "encodeBase64") return EncodeBase64(text(0));
  if (method == "decodeBase64") return OrNull(DecodeBase64(text(0)));
  if (method == "getDeviceCRC") return std::to_string(Crc32(FrameworkUtils::GetRandomUserId()));
  if (method == "getAppName") return host.AppName();
  if (method == "getAppVersion") return Host::Version();
  if (method == "isDebugVersion") return host.IsDevelopment();

  if (method == "openShareDialog") host.device.Share(text(0));
  if (method == "showAlertDialog") host.device.ShowAlert(text(0), text(1));
  if (method == "OpenHpLink") host.device.OpenLink(text(0));
  return nullptr;
}

}  // namespace cw
