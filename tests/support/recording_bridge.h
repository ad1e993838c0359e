#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/desktop_bridge.h"

namespace cw {

/// Poses as a phone, and notes each call as `method[arguments]`.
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
    return DesktopBridge::Call(method, arguments);
  }

  /// The calls since the last time.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

 private:
  std::vector<std::string> calls;
};

}  // namespace cw
