/*
 * Hooks into the commits of the preferences: records are stored again beforehand if a save was
 * noted, and a failed commit ends the run with a failure status.
 */
#include "state/storage/save_control.h"

#include <cstdlib>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "state/error_report.h"
#include "state/me.h"

namespace cw {

SaveControl::SaveControl() {
  Preferences& preferences = Host::Current().preferences;
  preferences.committing.Connect(this, &SaveControl::OnCommitting);
  preferences.commitFailed.Connect(this, &SaveControl::OnCommitFailed);
}

SaveControl& SaveControl::Current() { return PerRun<SaveControl>(); }

void SaveControl::OnCommitting() {
  // Clearing the flag makes later commits skip this until another save is noted.
  if (std::exchange(hasSaved, false)) Me::SaveChangedRecords();
}

void SaveControl::OnCommitFailed() {
  Host& host = Host::Current();
  // Reports only the first failure.
  if (host.ExitStatus() != EXIT_SUCCESS) return;
  host.RequestQuit(EXIT_FAILURE);
  LogError("cannot store the game in {}; the previous save stays as it was", host.FilesDirectory());
  ReportError(ErrorCode::SaveFailed);
}

}  // namespace cw
