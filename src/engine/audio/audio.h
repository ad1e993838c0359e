#pragma once

#include <memory>

namespace cw {

class Speaker;

/// The sound of the run as a whole. It is silent until `OpenDevice`, and the game behaves the same
/// either way.
class Audio {
 public:
  static Audio& Current();

  /// Connects the system's default output. False, with a warning, when there is none.
  bool OpenDevice();
  /// Null without a device.
  const std::shared_ptr<Speaker>& Output() const { return speaker; }

  /// From 0 to 1; multiplies the volume of every source.
  float MasterVolume() const { return masterVolume; }
  void SetMasterVolume(float volume);

 private:
  std::shared_ptr<Speaker> speaker;
  float masterVolume = 1;
};

}  // namespace cw
