#pragma once

#include <string>

#include "engine/base/handle.h"
#include "platform/analytics/druvans_tracker_template.h"

namespace cw {

/// Tells an attribution service whenever the game comes to the front. No build registers it.
class DruvansTrackerTenjin : public DruvansTrackerTemplate, public Tracked {
 public:
  void Init() override;
  std::string GetChannelID() const override { return "googleplay"; }

  void OnGameRefocused() const;

 private:
  std::string api_key;
};

}  // namespace cw
