/*
 * Lends out pooled arrows and opens speech panels as children of its own object. An arrow that
 * ends reports it through onEventDestroy, and the listener set in MakeArrow puts it back into the
 * pool for a later TakeArrow.
 */
#include "mainscreen/tutorial/tutorial_guides.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tutorial/tutorial_panel.h"

namespace cw {

CW_COMPONENT(TutorialGuides);

void TutorialGuides::Bind(Binder& bind) { bind.Ref("GameUIPanelNotice", arrowLayer); }

TutorialArrow* TutorialGuides::TakeArrow(const Object& target) {
  arrows.ForEachActive([&target](TutorialArrow& arrow) {
    // This returns the arrow to the pool during the walk, so ForEachActive has to allow that.
    if (arrow.Target() == &target) arrow.DestroyArrow();
  });
  return arrows.Take([this] { return MakeArrow(); });
}

void TutorialGuides::ClearArrows() {
  arrows.ForEachActive(std::mem_fn(&TutorialArrow::DestroyArrow));
}

TutorialPanel* TutorialGuides::OpenPanel(std::string_view name, Action onEnd) {
  // The step selector may run again while its speech is still up.
  if (Object* open = Owner().FindChild(name); open != nullptr && !open->IsDoomed()) {
    // The panel keeps the callback it was opened with; this call's onEnd is dropped. A panel is
    // doomed before it reports its end, so its own callback can open the same name anew.
    return open->Get<TutorialPanel>();
  }
  auto* panel = Instantiate<TutorialPanel>(std::string("Prefabs/Tutorial/").append(name), &Owner());
  if (panel == nullptr) return nullptr;
  panel->Init(std::move(onEnd));
  return panel;
}

bool TutorialGuides::IsSpeaking() const {
  return std::ranges::any_of(Owner().Children(), [](const Object* child) {
    return child->Get<TutorialPanel>() != nullptr;
  });
}

TutorialArrow* TutorialGuides::MakeArrow() {
  auto* arrow = Instantiate<TutorialArrow>(TutorialArrow::kTemplate, arrowLayer.Get());
  if (arrow == nullptr) return nullptr;
  arrow->onEventDestroy.Connect(this, [this, arrow] {
    arrow->Owner().SetParent(arrowLayer.Get());
    arrows.Return(*arrow);
  });
  return arrow;
}

}  // namespace cw
