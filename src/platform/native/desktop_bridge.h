#pragma once

#include "platform/native/native_bridge.h"

namespace cw {

/// Answers the utility calls from the host. A desktop has no ad or analytics library, so calls to
/// those end here, and nothing leaves the machine.
class DesktopBridge : public NativeBridge {
 public:
  RuntimePlatform Platform() const override { return RuntimePlatform::Desktop; }
  Json Call(std::string_view method, const Arguments& arguments) override;
};

}  // namespace cw
