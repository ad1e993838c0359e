#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

/// Starts the device services, before anything of the boot scene starts. A second copy removes
/// itself.
class TessikRec : public Component {
 public:
  /// What the boot needs of higher layers. Connect them before the boot scene loads.
  struct Hooks {
    /// The last step of the boot: the store builds its catalogue.
    Signal<> initStore;
  };

  static Hooks& GetHooks();
  /// Null, with an error, when no scene has one.
  static TessikRec* Instance();

  void ShowBanner();
  /// The publisher's recommendations. Nothing in the game asks for them.
  void ShowTessikAd();
  /// The player has come back to the game for the second time.
  bool IsShownAd() const { return isShownAd; }

 private:
  void OnCreate() override;
  void OnGameRefocused();

  int count = 0;
  bool isShownAd = false;
};

}  // namespace cw
