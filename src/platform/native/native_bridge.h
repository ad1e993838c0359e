#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace cw {

enum class RuntimePlatform { Desktop, Android, IOS };

/// The way to the libraries of the device: a method's name and its arguments.
class NativeBridge {
 public:
  using Arguments = std::vector<Json>;

  /// The desktop's bridge, until another is installed.
  static NativeBridge& Current();
  static void Install(std::unique_ptr<NativeBridge> bridge);

  virtual ~NativeBridge() = default;

  virtual RuntimePlatform Platform() const = 0;
  /// The method's answer; null if it has none, fails, or does not exist on this device.
  virtual Json Call(std::string_view method, const Arguments& arguments) = 0;
};

inline RuntimePlatform CurrentPlatform() { return NativeBridge::Current().Platform(); }

inline Json CallNative(std::string_view method, const NativeBridge::Arguments& arguments = {}) {
  return NativeBridge::Current().Call(method, arguments);
}

/// A component that the device's libraries can call back.
class NativeMessageReceiver {
 public:
  virtual void OnNativeMessage(std::string_view message, std::string_view argument) = 0;

 protected:
  ~NativeMessageReceiver() = default;
};

/// Hands a message to the receivers on the object of that name. False if there are none.
bool SendNativeMessage(std::string_view objectName, std::string_view message,
                       std::string_view argument = {});

}  // namespace cw
