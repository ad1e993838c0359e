/*
 * Keeps one list of closeables per run and turns a back press into a single action. `OnUpdate`
 * polls the key, and `OnBackButton` tries in turn the host's lock, the card set window, the front
 * closeable and the quit question. The list is sorted only when `Top` is called, so its order
 * between calls means nothing.
 */
#include "ui/popup/back_button_listener.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "ui/popup/back_button_closeable.h"
#include "ui/popup/popup_base_ui.h"
#include "ui/popup/window_host.h"

namespace cw {
namespace {

/// Steps back through its own views, so it takes every press, in front or not.
constexpr std::string_view kCardSetWindow = "PopupRelated";

}  // namespace

CW_COMPONENT(back_button_listener);

back_button_listener::Closeables& back_button_listener::closeables() {
  return PerRun<Closeables>();
}

back_button_closeable* back_button_listener::Top() {
  Closeables& all = closeables();
  std::ranges::stable_sort(all, std::greater(), [](const auto& entry) { return entry->Score(); });
  const auto top =
      std::ranges::find_if(all, [](const auto& entry) { return entry->is_window_active; });
  return top != all.end() ? top->Get() : nullptr;
}

bool back_button_listener::IsContainsPopup(std::string_view name) {
  return std::ranges::any_of(closeables(),
                             [name](const auto& entry) { return entry->Owner().Name() == name; });
}

void back_button_listener::Clear() {
  // A close hook may open a window, which sorts the list, or call `Clear` itself.
  Closeables asked;
  const auto isNew = [&asked](const auto& entry) { return std::ranges::count(asked, entry) == 0; };
  while (true) {
    // Searches from the start again, since `Close` may have changed the list; `asked` holds the
    // handles already tried, so the loop ends once nothing new turns up.
    const auto next = std::ranges::find_if(closeables(), isNew);
    if (next == closeables().end()) break;
    back_button_closeable& closeable = *asked.emplace_back(*next);
    if (closeable.is_window_active) closeable.Close();
  }
  closeables().clear();
}

void back_button_listener::OnBackButton() {
  auto* host = Owner().GetInParents<WindowHost>();
  if (host != nullptr && host->IsBackKeyLocked()) return;
  back_button_closeable* top = Top();
  if (const Object* cardSets = Owner().FindChild(kCardSetWindow)) {
    if (auto* window = cardSets->Get<popup_base_ui>()) window->OnClickClose();
  } else if (top != nullptr) {
    // A refused veto still uses up the press: the quit question is not reached while a closeable
    // is active.
    if (!top->isCloseable || top->isCloseable()) top->Close();
  } else if (host != nullptr && !host->IsBusy() && !IsPresentingReward()) {
    host->AskToQuit([] { Host::Current().RequestQuit(); });
  }
}

void back_button_listener::HideAll() {
  // Walks a copy, because a hide without motion runs its hooks at once and these may change the
  // list. For the same reason a handle can be empty by its turn.
  for (const auto& closeable : Closeables(closeables())) {
    auto* window = closeable ? closeable->Owner().Get<popup_base_ui>() : nullptr;
    if (window == nullptr) continue;
    hidePopups.emplace_back(window);
    window->Hide();
  }
}

void back_button_listener::UndoHide() {
  // Empties the member before showing, so a second call shows nothing again.
  for (const auto& window : std::exchange(hidePopups, {})) {
    if (window) window->Show();
  }
}

void back_button_listener::OnUpdate() {
  if (Input::Current().BackPressed()) OnBackButton();
}

bool back_button_listener::IsPresentingReward() const {
  return Owner().FindChild("PopupReward") != nullptr ||
         Owner().FindChild("PopupNewObject") != nullptr;
}

}  // namespace cw
