/*
 * Ties the saving of the preferences to the life of the application: the start loads them, and
 * going to the background writes them.
 */
#include "platform/prefs/x_player_prefs_app_listener.h"

#include "core/debug.h"
#include "platform/prefs/x_player_prefs.h"

namespace cw {

void XPlayerPrefsAppListener::Init() { XPlayerPrefs::Init(); }
void XPlayerPrefsAppListener::NormalSave() { XPlayerPrefs::Save(); }

void XPlayerPrefsAppListener::OnStart() {
  Owner().KeepAcrossScenes();
  Init();
}

void XPlayerPrefsAppListener::OnPause(bool paused) {
  isPause = paused;
  LogState();
}

void XPlayerPrefsAppListener::OnFocus(bool focused) {
  isFocus = focused;
  LogState();
  // Saves when the focus goes while the pause flag is already set; losing the focus without a
  // pause writes nothing.
  if (isPause && !isFocus) NormalSave();
}

void XPlayerPrefsAppListener::LogState() const {
  CW_DEBUG(LogFormat("[XPlayerPrefs] isPause: {0}, isFocus: {1}", isPause, isFocus));
}

}  // namespace cw
