#include "mainscreen/hub/opening_queue.h"

#include <utility>

#include "engine/scene/scene.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

CW_COMPONENT(OpeningQueue);

void OpeningQueue::Advance() {
  while (!waiting.empty() && !IsShowing()) {
    const Opening opening = std::move(waiting.front());
    waiting.pop_front();
    current = opening();
  }
}

bool OpeningQueue::IsShowing() const {
  if (!current) return false;
  // A closed popup fills its slot until the end of the frame, and the next opening may need that.
  if (current->Owner().IsDoomed()) return true;
  switch (current->PopupState()) {
    case popup_base_ui::State::Show:
    case popup_base_ui::State::Hiding:
      return true;
    case popup_base_ui::State::None:
      // A window that opens without a motion, as the review prompt does, never leaves this state.
      return current->Owner().IsActiveSelf();
    case popup_base_ui::State::Hided:
      return false;
  }
  return false;
}

}  // namespace cw
