#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cw {

/// Plays a sound whenever its object appears, or is pressed: `<sound names="reward_01"/>`.
class UlqPlaySound : public Component {
 public:
  /// One of `SoundPaths`, at random.
  void PlaySelectSound();

  /// Reads `names`, `music`, `loop`, `pitch` and `on-press`, and offers "PlaySelectSound".
  void Bind(Binder& bind) override;
  void OnPointer(const PointerEvent& event) override;

  std::vector<std::string> SoundPaths;
  bool isBGM = false;
  bool isLoop = false;
  float pitch = 1;
  bool isClikedPlaySound = false;

 private:
  void OnEnable() override;
};

}  // namespace cw
