#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cw {

class Label;

/// Reveals the text of the object's `Label` character by character. It waits to be started.
class Typewriter : public Component {
 public:
  /// Gives the label a finished text and types it.
  void Start(std::string_view text);
  /// Types the label's text from its beginning.
  void Restart();
  /// Shows the rest at once.
  void Finish();
  bool IsRunning() const { return running; }

  void Bind(Binder& bind) override;

  Signal<> onFinished;

 private:
  void OnDisable() override { Finish(); }
  void OnUpdate() override;

  Label& Target() const;

  float charactersPerSecond = 20;
  float typed = 0;
  bool running = false;
};

}  // namespace cw
