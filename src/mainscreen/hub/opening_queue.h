#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace cw {

class popup_base_ui;

/// Popups that were asked for behind the loading screen, and are shown one at a time after it.
///
/// The queue watches the popup it opened instead of hooking its close, so nothing that a popup
/// does, or fails to do, can stall the queue or advance it twice.
class OpeningQueue : public Component {
 public:
  /// Returns the popup to wait for, or null to go on at once.
  using Opening = std::function<popup_base_ui*()>;

  void Add(Opening opening) { waiting.push_back(std::move(opening)); }
  void Clear() { waiting.clear(); }
  bool IsEmpty() const { return waiting.empty(); }
  /// Opens the next popup, unless the last one is still there.
  void Advance();

 private:
  bool IsShowing() const;

  std::deque<Opening> waiting;
  Handle<popup_base_ui> current;
};

}  // namespace cw
