#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class TutorialSpeech;

/// Covers the screen until the player has tapped through its speeches, then destroys itself.
class TutorialPanel : public Component {
 public:
  void Init(Action onEnd) { onEventEndSpeech.Set(std::move(onEnd)); }
  /// Finishes the typing, or else moves on.
  void OnClickCol();
  void EndSpeech();

  /// Reads `fit-quest-bar`, and takes every reference `speech`.
  void Bind(Binder& bind) override;

  Signal<> onEventEndSpeech;

 private:
  void OnStart() override;
  void FitToQuestBar();
  TutorialSpeech* CurrentSpeech() const;

  std::vector<Handle<TutorialSpeech>> Speeches;
  Handle<Object> DimBasisSprite;
  Handle<Object> transMaskImage;
  bool fitToQuestPanel = false;
  /// How far the opening has been moved with the quest bar.
  float questBarShift = 0;
  std::size_t speechIndex = 0;
};

}  // namespace cw
