#pragma once

#include <string_view>
#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

/// Lists other titles. The first look at each one's store page pays a reward.
class PopupOtherGame : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupOtherGame";

  /// `onOpened` runs whenever a title is opened.
  void ShowOtherGame(Action onOpened);
  void onClick_OtherGame(int index);
  void drawReward();

  void Bind(Binder& bind) override;

 private:
  /// By title.
  std::vector<Handle<Object>> OtherGame;
  Action hideCB;
};

}  // namespace cw
