/*
 * Gives the game one shared set of trackers; further add-ons must be registered through GetPlugin
 * before Init, which starts them only once.
 */
#pragma once

#include <string>

#include "core/singleton_mono.h"
#include "platform/analytics/addon_broadcast.h"

namespace cw {

/// Owns the tracker add-ons.
class DruvansTrackerMgr : public SingletonMono<DruvansTrackerMgr> {
 public:
  DruvansTrackerMgr();

  void Init();
  AddonBroadcast& GetPlugin() { return broadcast; }
  std::string GetChannelID() const { return broadcast.GetChannelID(); }

 private:
  AddonBroadcast broadcast;
  bool isInit = false;
};

}  // namespace cw
