/*
 * Uncovers a label's glyphs as time passes. `Restart` hides them all, `OnUpdate` shows more each
 * frame, and `Finish` shows the rest and emits `onFinished` once a run.
 */
#include "engine/widgets/typewriter.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace cw {

CW_COMPONENT(Typewriter);
CW_ATTACHMENT(typewriter, "Typewriter");

void Typewriter::Start(std::string_view text) {
  Target().SetText(text);
  Restart();
}

void Typewriter::Restart() {
  typed = 0;
  running = true;
  Target().SetVisibleGlyphs(0);
}

void Typewriter::Finish() {
  // Cleared before the event, so that a listener can start the next run.
  if (!std::exchange(running, false)) return;
  Target().SetVisibleGlyphs(Label::kAllGlyphs);
  onFinished.Emit();
}

void Typewriter::Bind(Binder& bind) {
  bind.Value("speed", charactersPerSecond);
  bind.Event("finished", onFinished);
}

void Typewriter::OnUpdate() {
  if (!running) return;
  // Keeps fractions, as a frame may add less than a glyph: 20 a second at 60 frames is a third.
  typed += charactersPerSecond * Time::RealDelta();
  Label& label = Target();
  label.SetVisibleGlyphs(static_cast<int>(typed));
  if (typed >= label.Layout().glyphs.size()) Finish();
}

Label& Typewriter::Target() const { return Owner().GetOrAdd<Label>(); }

}  // namespace cw
