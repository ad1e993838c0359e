#pragma once

#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;

/// Invites the player to tell a friend, which pays manager cards once a day.
class PopupShare : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupShare";

  void Show() override;
  void onClickOk();
  void onClickNo() { OnClickClose(); }

  void Bind(Binder& bind) override;

 private:
  Handle<Object> rewardCashRoot;
  Handle<Object> rewardAgainRoot;
  Handle<Label> lbRewardCash;
};

}  // namespace cw
