#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "mainscreen/hub/pool.h"

namespace cw {

class TutorialArrow;
class TutorialPanel;

/// Keeps the tutorial's arrows and speech panels.
class TutorialGuides : public Component {
 public:
  /// An arrow for the caller to `Init`. It replaces one that points at `target` already.
  TutorialArrow* TakeArrow(const Object& target);
  void ClearArrows();

  /// `name` is a template in "Prefabs/Tutorial".
  TutorialPanel* OpenPanel(std::string_view name, Action onEnd = nullptr);
  bool IsSpeaking() const;

  void Bind(Binder& bind) override;

 private:
  TutorialArrow* MakeArrow();

  /// Idle arrows wait here, where they outlive whatever they pointed at.
  Handle<Object> arrowLayer;
  Pool<TutorialArrow> arrows;
};

}  // namespace cw
