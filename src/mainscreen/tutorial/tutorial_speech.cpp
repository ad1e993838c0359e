/*
 * Types out one localised text through the Typewriter; StartEffect activates the bubble before the
 * typing starts, and IsEffecting tells the panel whether a tap should finish the text or move on.
 */
#include "mainscreen/tutorial/tutorial_speech.h"

#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/typewriter.h"

namespace cw {

CW_COMPONENT(TutorialSpeech);

void TutorialSpeech::Bind(Binder& bind) {
  bind.Value("key", LocalKey);
  bind.Ref("typewriter", effect);
}

void TutorialSpeech::StartEffect() {
  Owner().SetActive(true);
  effect->Start(Localize(LocalKey));
}

void TutorialSpeech::SkipEffect() { effect->Finish(); }

bool TutorialSpeech::IsEffecting() const { return effect->IsRunning(); }

}  // namespace cw
