#pragma once

/// The switchboard of the device services.
namespace cw::DruvansSystem {

/// Starts the trackers.
void InitAllSystem();

bool IsGamePause();
/// Stops game time and the sounds, as a full-screen ad needs, or lets them go on.
void SetGamePauseActive(bool pause);

}  // namespace cw::DruvansSystem
