#pragma once

#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class Grid;
class Label;

/// The small question window: whether to quit, and the consent to the terms.
class PopupNotice : public popup_base_ui {
 public:
  enum class E_NOTICE_POPUP { NORMAL, EXIT, PERSONAL };
  enum class E_BUTTON_COLOR { GREEN, GRAY };

  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupNotice";

  /// `okCB` runs when the player confirms, before the window closes.
  void showNoticePopup(E_NOTICE_POPUP noticeType, Action okCB);
  static void changeButtonColor(Button& btn, E_BUTTON_COLOR color);

  void onClick_OK();
  /// The consent cannot be dismissed.
  void onClick_Close();
  /// The terms of service.
  void onClick_Personal_1();
  /// The privacy policy.
  void onClick_Personal_2();

  void Bind(Binder& bind) override;

 private:
  void ShowQuitQuestion();
  void ShowConsent();

  Handle<Object> objPersonal;
  Handle<Object> objNormal;
  Handle<Button> btnOK;
  Handle<Button> btnClose;
  Handle<Label> lbOK;
  Handle<Label> lbClose;
  Handle<Grid> gridBtn;

  Action cbOk;
  E_NOTICE_POPUP type = E_NOTICE_POPUP::NORMAL;
};

}  // namespace cw
