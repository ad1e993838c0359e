/*
 * Registers the TD add-on at construction and starts the add-ons once, however often Init is
 * called.
 */
#include "platform/analytics/druvans_tracker_mgr.h"

#include <utility>

#include "platform/analytics/druvans_tracker_td.h"

namespace cw {

DruvansTrackerMgr::DruvansTrackerMgr() { broadcast.RegisterAddon<DruvansTrackerTD>(); }

void DruvansTrackerMgr::Init() {
  if (std::exchange(isInit, true)) return;
  Owner().SetName("DruvansTrackerMgr");
  broadcast.Init();
}

}  // namespace cw
