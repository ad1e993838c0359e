/*
 * Starts the trackers, and pauses or resumes the game by way of the time scale, telling the audio
 * layer each time.
 */
#include "platform/boot/druvans_system.h"

#include <utility>

#include "core/game_event_mgr.h"
#include "engine/base/per_run.h"
#include "engine/scene/frame_time.h"
#include "platform/analytics/druvans_tracker_mgr.h"

namespace cw::DruvansSystem {
namespace {

struct Pause {
  bool isGamePause = false;
  /// From before the first of any number of pauses.
  float timeScale = 1;
};

}  // namespace

void InitAllSystem() {
  DruvansTrackerMgr& trackers = DruvansTrackerMgr::Instance();
  trackers.Init();
  trackers.GetPlugin().SetChargeRecordEnabled(true);
}

bool IsGamePause() { return PerRun<Pause>().isGamePause; }

void SetGamePauseActive(bool pause) {
  Pause& state = PerRun<Pause>();
  const bool wasPaused = std::exchange(state.isGamePause, pause);
  if (pause) {
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, TEventLayer::AUDIO_EVT);
    // Only the first pause saves the scale. A second one would save the 0 set below, and resuming
    // would leave time standing still.
    if (!wasPaused) state.timeScale = Time::Scale();
    Time::SetScale(0);
  } else {
    // Without a pause before it, a resume leaves the scale alone but still sends its event.
    if (wasPaused) Time::SetScale(state.timeScale);
    GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, TEventLayer::AUDIO_EVT);
  }
}

}  // namespace cw::DruvansSystem
