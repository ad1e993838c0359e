/*
 * Keeps the bridge of the current run and carries messages the other way, from the device's
 * libraries to components in the scene.
 */
#include "platform/native/native_bridge.h"

#include <utility>

#include "engine/base/per_run.h"
#include "engine/scene/world.h"
#include "platform/native/desktop_bridge.h"

namespace cw {
namespace {

// Starts out with a desktop bridge, so `Current` has something to dereference before any
// `Install`.
struct InstalledBridge {
  std::unique_ptr<NativeBridge> bridge = std::make_unique<DesktopBridge>();
};

}  // namespace

NativeBridge& NativeBridge::Current() { return *PerRun<InstalledBridge>().bridge; }

void NativeBridge::Install(std::unique_ptr<NativeBridge> bridge) {
  // Destroys the previous bridge, so a reference taken from `Current` must not be kept across this
  // call.
  PerRun<InstalledBridge>().bridge = std::move(bridge);
}

bool SendNativeMessage(std::string_view objectName, std::string_view message,
                       std::string_view argument) {
  const Object* object = World::Current().FindObject(objectName);
  if (object == nullptr) return false;
  const auto receivers = object->GetAll<NativeMessageReceiver>();
  for (NativeMessageReceiver* receiver : receivers) receiver->OnNativeMessage(message, argument);
  return !receivers.empty();
}

}  // namespace cw
