#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace cw {

class back_button_closeable;
class popup_base_ui;

/// Routes the back key to the front window, or to the quit question when there is none. It sits
/// on the parent of the windows, beside their `WindowHost`.
class back_button_listener : public Component {
 public:
  using Closeables = std::vector<Handle<back_button_closeable>>;

  /// Every registered closeable of the run.
  static Closeables& closeables();
  /// The active one with the highest score, or null. Leaves `closeables` sorted, highest first.
  static back_button_closeable* Top();
  static bool IsContainsPopup(std::string_view name);
  /// Asks every window to close, those that open meanwhile too, and forgets even those that refuse.
  static void Clear();

  void OnBackButton();
  /// Hides every registered window until `UndoHide`.
  void HideAll();
  void UndoHide();

 private:
  void OnUpdate() override;
  bool IsPresentingReward() const;

  std::vector<Handle<popup_base_ui>> hidePopups;
};

}  // namespace cw
