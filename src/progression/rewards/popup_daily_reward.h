#pragma once

#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class PopupDailyRewardItem;

/// The track of daily rewards, and the button that takes one a day.
class PopupDailyReward : public popup_base_ui {
 public:
  /// Closes at once unless the template has a cell for each row of the table.
  void Show() override;
  void Redraw();
  void UpdateButton();
  void OnClickClaim();

  void Bind(Binder& bind) override;

 private:
  std::vector<Handle<PopupDailyRewardItem>> Items;
  Handle<Button> BtnClaim;
};

}  // namespace cw
