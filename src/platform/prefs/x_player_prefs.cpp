/*
 * Owns the one save model of a run, loaded on first access, and fixes the directory and file name
 * that loading and saving share.
 */
#include "platform/prefs/x_player_prefs.h"

#include <filesystem>
#include <optional>

#include "core/debug.h"
#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "platform/prefs/x_player_prefs_app_listener.h"

namespace cw::XPlayerPrefs {

XPlayerPrefsSaveModel& SaveModel() {
  auto& model = PerRun<std::optional<XPlayerPrefsSaveModel>>();
  if (!model) {
    // The model must exist before the listener is created, because the listener's start calls
    // `Init` and so comes back to this function.
    model.emplace().LoadFromData(GetSaveDirectory(), SaveFileName);
    XPlayerPrefsAppListener::Instance();
  }
  return *model;
}

void Save() {
  SaveModel().Save(GetSaveDirectory(), SaveFileName,
                   [] { CW_DEBUG(Log("XPlayerPref Data saved.")); });
}

std::string GetSaveDirectory() { return Host::Current().FilesDirectory(); }
std::string GetSavePath() { return std::filesystem::path(GetSaveDirectory()) / SaveFileName; }

}  // namespace cw::XPlayerPrefs
