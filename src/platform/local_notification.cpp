/*
 * Passes reminders to the host's notification service, which holds them under their ids written as
 * text.
 */
#include "platform/local_notification.h"

#include <utility>

#include "core/debug.h"
#include "engine/data/truncate.h"
#include "engine/host/host.h"

namespace cw::LocalNotification {

void Init() {
  Host::Current().notifications.Authorize();
  CW_DEBUG(Log("Authorization granted"));
}

void CallNotification(int pushID, double remainTime, std::string title, std::string context) {
  // The fraction of the delay is dropped, not rounded: 90.9 is handed over as 90.
  Host::Current().notifications.Add(std::to_string(pushID), std::move(title), std::move(context),
                                    Truncate(remainTime));
}

void ClearNotification(std::span<const int> /*pushIDs*/) {
  Host::Current().notifications.RemoveAll();
}

}  // namespace cw::LocalNotification
