#pragma once

#include <string>

#include "core/singleton_mono.h"

namespace cw {

/// The store's rating prompt. It opens no dialog, and on a desktop it is silent.
class DoraderAviVedo : public SingletonMono<DoraderAviVedo> {
 public:
  static std::string APPID();

  static void Init();
  static void ShowRateApp();
  static void AppGoesToBackground(bool isInBackground);

 private:
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void LogState() const;

  bool isPause = false;
  bool isFocus = false;
};

}  // namespace cw
