#pragma once

#include "core/singleton_mono.h"

namespace cw {

/// Saves the typed preferences when the game goes to the background or quits.
class XPlayerPrefsAppListener : public SingletonMono<XPlayerPrefsAppListener> {
 public:
  void Init();
  void NormalSave();
  /// The background and quit callbacks are the hooks; nothing more to attach.
  void HookListener() {}

 private:
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnQuit() override { NormalSave(); }
  void LogState() const;

  bool isPause = false;
  bool isFocus = false;
};

}  // namespace cw
