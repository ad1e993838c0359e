/*
 * Logs rating requests and changes between foreground and background. Init records once per run
 * whether this is a desktop; without it AppGoesToBackground logs only on Android. OnPause and
 * OnFocus keep two flags that serve only the log line.
 */
#include "platform/share/dorader_avi_vedo.h"

#include "core/debug.h"
#include "core/game_consts.h"
#include "platform/native/native_bridge.h"

namespace cw {
namespace {

struct Rating {
  bool isPCEditor = false;
};

bool IsAndroid() { return CurrentPlatform() == RuntimePlatform::Android; }

}  // namespace

std::string DoraderAviVedo::APPID() { return GameConsts::StoreId(); }

void DoraderAviVedo::Init() {
  PerRun<Rating>().isPCEditor = CurrentPlatform() == RuntimePlatform::Desktop;
}

void DoraderAviVedo::ShowRateApp() {
  if (IsAndroid()) CW_DEBUG(LogWarning("Show RateApp"));
}

void DoraderAviVedo::AppGoesToBackground(bool /*isInBackground*/) {
  if (PerRun<Rating>().isPCEditor || IsAndroid()) CW_DEBUG(Log("AppGoesToBackground"));
}

void DoraderAviVedo::OnPause(bool paused) {
  isPause = paused;
  // Logs before the flags are overwritten below, so the line shows the reported pause state next
  // to the focus flag left by the previous event. OnFocus keeps the same order.
  LogState();
  if (paused) {
    isFocus = true;
  } else {
    AppGoesToBackground(true);
  }
  isPause = true;
}

void DoraderAviVedo::OnFocus(bool focused) {
  isFocus = focused;
  LogState();
  if (focused) {
    AppGoesToBackground(false);
    isPause = false;
  }
  isFocus = isPause;
}

void DoraderAviVedo::LogState() const {
  CW_DEBUG(LogWarningFormat("[DoraderAviVedo] isPause: {0}, isFocus: {1}", isPause, isFocus));
}

}  // namespace cw
