#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/desktop_bridge.h"

namespace cw {

/// Poses as a phone, and notes each call as `method[arguments]`. A method given an answer gets it;
/// any other is answered as the desktop would.
class RecordingBridge : public DesktopBridge {
 public:
  static RecordingBridge& Install() {
    auto bridge = std::make_unique<RecordingBridge>();
    RecordingBridge& installed = *bridge;
    NativeBridge::Install(std::move(bridge));
    return installed;
  }

  RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
  Json Call(std::string_view method, const Arguments& arguments) override {
    calls.push_back(std::string(method) + Json::Array(arguments).Dump());
    if (const auto answer = answers.find(method); answer != answers.end()) return answer->second;
    return DesktopBridge::Call(method, arguments);
  }

  void Answer(std::string method, Json value) { answers[std::move(method)] = std::move(value); }

  /// The calls since the last time.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

 private:
  std::vector<std::string> calls;
  std::map<std::string, Json, std::less<>> answers;
};

}  // namespace cw
