#pragma once

#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

/// Asks for a rating. Only its two buttons close it.
class PopupReview : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupReview";

  /// Leaves the window as it was made: with no open motion, and deaf to the back key.
  void Show() override;
  void onClickOk();
  void onClickNo();

  void Bind(Binder& bind) override;

 private:
  bool IsAnswered() const { return PopupState() != State::None; }
  /// The prompt's own time: there is nothing to wait for, so it ends at once.
  Routine ReviewRoutine();

  RoutineHandle reviewRoutine;
};

}  // namespace cw
