#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The utilities of the device. A call that fails gives a fixed answer: "", "unknown" or false.
namespace cw::QZCoreUtils {

/// The display switches of the package file "GameConf.json".
struct GameConf {
  /// The publisher's recommendation panel.
  bool ShowTessikAd = true;
  /// The chat-group, terms and privacy buttons of the options.
  bool ShowExternalLinks = true;
  bool ShowContact = true;
};

GameConf GetGameConf();

std::string ReadTextFileFromAssets(std::string_view fileName);
std::optional<std::string> GetDataFromAPK(std::string_view fileName);

void SocialShare(std::string_view title, std::string_view desc, std::string_view url,
                 std::string_view imagePath);
void ShowAlertDialog(std::string_view title, std::string_view desc);
/// Opens the publisher's chat group, where the device can.
bool JoinQQGroup();
/// Whether the device has a chat group to open.
bool HasQQGroup();

std::string GetDeviceCRC();
std::string GetAppName();
std::string GetAppVersion();
bool IsDebugVersion();
bool IsAppOnDevice(std::string_view packageName);

std::string EncodeBase64(std::string_view value);
std::string DecodeBase64(std::string_view value);
std::string GetMD5Hash(std::string_view msg);

/// Base64 without the device's help.
namespace Encrypter {

std::string Base64Encode(std::string_view source);
std::optional<std::string> Base64Decode(std::string_view source);

}  // namespace Encrypter
}  // namespace cw::QZCoreUtils
