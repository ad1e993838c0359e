#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cw {

class Typewriter;

/// One bubble of a `TutorialPanel`, typed out letter by letter.
class TutorialSpeech : public Component {
 public:
  /// Shows the bubble, and types its text from the beginning.
  void StartEffect();
  void SkipEffect();
  bool IsEffecting() const;

  /// Reads `key`, the text's localisation key.
  void Bind(Binder& bind) override;

 private:
  std::string LocalKey;
  Handle<Typewriter> effect;
};

}  // namespace cw
