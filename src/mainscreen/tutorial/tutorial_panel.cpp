#include "mainscreen/tutorial/tutorial_panel.h"

#include <cmath>

#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "mainscreen/tutorial/tutorial_speech.h"
#include "ui/controls/ui_safe_area_offset_controller.h"

namespace cw {

CW_COMPONENT(TutorialPanel);

void TutorialPanel::Bind(Binder& bind) {
  bind.Refs("speech", Speeches);
  if (Speeches.empty()) bind.Error("a tutorial panel needs a speech");
  bind.OptionalRef("DimBasisSprite", DimBasisSprite);
  bind.OptionalRef("transMaskImage", transMaskImage);
  bind.Value("fit-quest-bar", fitToQuestPanel);
  bind.Click("OnClickCol", &TutorialPanel::OnClickCol);
}

void TutorialPanel::OnStart() {
  if (TutorialSpeech* first = CurrentSpeech()) first->StartEffect();
  if (!fitToQuestPanel) return;
  FitToQuestBar();
  Screen::Current().resized.Connect(this, &TutorialPanel::FitToQuestBar);
}

// The opening in the dim is laid out over the quest bar where the screen's top edge puts it, and
// follows the bar as far as the safe area moves it down from there.
void TutorialPanel::FitToQuestBar() {
  const auto* safeArea = Owner().GetInParents<UISafeAreaOffsetController>();
  // With nothing moved, an opening that an earlier shape of the screen moved goes back.
  const bool moved =
      safeArea != nullptr && safeArea->IsOffsetOn() && !safeArea->TopDifferences().empty();
  const float shift = moved ? std::rint(safeArea->TopDifferences().front()) : 0;
  if (shift == questBarShift) return;
  for (const Handle<Object>& part : {DimBasisSprite, transMaskImage}) {
    if (part) part->SetLocalPosition(part->LocalPosition() + Vec2{0, shift - questBarShift});
  }
  questBarShift = shift;
}

void TutorialPanel::OnClickCol() {
  if (TutorialSpeech* speech = CurrentSpeech()) {
    if (speech->IsEffecting()) return speech->SkipEffect();
    speech->Owner().SetActive(false);
    ++speechIndex;
  }
  if (TutorialSpeech* next = CurrentSpeech()) return next->StartEffect();
  EndSpeech();
}

void TutorialPanel::EndSpeech() {
  if (Owner().IsDoomed()) return;
  Owner().Destroy();
  onEventEndSpeech.Emit();
}

TutorialSpeech* TutorialPanel::CurrentSpeech() const {
  return speechIndex < Speeches.size() ? Speeches[speechIndex].Get() : nullptr;
}

}  // namespace cw
