/*
 * Sets up one window either as a quit question that can be dismissed or as a consent that cannot.
 * `showNoticePopup` opens it, stores the callback, resets the panel's place and then lets the
 * matching helper set labels and colours. Confirming runs the callback and then closes through
 * `popup_base_ui`.
 */
#include "ui/popup/popup_notice.h"

#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/sorting.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "platform/web_page.h"
#include "ui/popup/back_button_closeable.h"

namespace cw {
namespace {

constexpr PanelPlace kNoticePlace{23, 40};
/// Just above the loading screen, which is up while the consent is asked.
constexpr PanelPlace kConsentPlace{221, 801};

constexpr Color kGreenOutline = Color::FromBytes(0, 150, 152);
constexpr Color kGrayOutline{0.5f, 0.5f, 0.5f};

void Place(Panel& panel, std::string_view layer, PanelPlace place) {
  panel.SetSortingLayer(layer);
  panel.SetSortingOrder(place.sortingOrder);
  panel.SetDepth(place.depth);
}

}  // namespace

CW_COMPONENT(PopupNotice);

void PopupNotice::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("objPersonal", objPersonal);
  bind.Ref("objNormal", objNormal);
  bind.Ref("btnOK", btnOK);
  bind.Ref("btnClose", btnClose);
  bind.Ref("lbOK", lbOK);
  bind.Ref("lbClose", lbClose);
  bind.Ref("gridBtn", gridBtn);
  bind.Click("onClick_OK", &PopupNotice::onClick_OK);
  bind.Click("onClick_Close", &PopupNotice::onClick_Close);
  bind.Click("onClick_Personal_1", &PopupNotice::onClick_Personal_1);
  bind.Click("onClick_Personal_2", &PopupNotice::onClick_Personal_2);
}

void PopupNotice::showNoticePopup(E_NOTICE_POPUP noticeType, Action okCB) {
  Show();
  type = noticeType;
  cbOk = std::move(okCB);
  const bool isConsent = type == E_NOTICE_POPUP::PERSONAL;
  // With `NORMAL` both blocks stay hidden.
  objNormal->SetActive(type == E_NOTICE_POPUP::EXIT);
  objPersonal->SetActive(isConsent);
  SetActive(btnClose, !isConsent);
  // Resets the place on every call, since an earlier consent may have left the panel in its own
  // layer and place.
  Place(*popupPanel(), "Default", kNoticePlace);
  // Only now, since the closeable takes its score from the panel as it is enabled.
  Closeable()->SetEnabled(!isConsent);

  if (type == E_NOTICE_POPUP::EXIT) ShowQuitQuestion();
  if (isConsent) ShowConsent();
  // Last, once it is settled whether the close button shows.
  gridBtn->Reposition();
}

void PopupNotice::ShowQuitQuestion() {
  changeButtonColor(*btnOK, E_BUTTON_COLOR::GRAY);
  lbOK->SetKey("popup_exit_btn_yes");
  lbClose->SetKey("popup_exit_btn_no");
}

// Sets no text for the close button, which is hidden here, and moves the panel from the notice
// place given just before to order 221, above the 220 of `LOADING`.
void PopupNotice::ShowConsent() {
  changeButtonColor(*btnOK, E_BUTTON_COLOR::GREEN);
  lbOK->SetKey("popup_personalagree_btn_yes");
  Place(*popupPanel(), "Debug Panel", kConsentPlace);
}

void PopupNotice::changeButtonColor(Button& btn, E_BUTTON_COLOR color) {
  const bool isGreen = color == E_BUTTON_COLOR::GREEN;
  btn.SetNormalSprite(isGreen ? "Btn_Upgrade_0" : "Btn_Upgrade_1");
  // Without such a child the button changes its sprite alone.
  if (const Object* child = btn.Owner().FindChild("Label")) {
    if (auto* label = child->Get<Label>()) {
      label->SetOutlineColor(isGreen ? kGreenOutline : kGrayOutline);
    }
  }
}

void PopupNotice::onClick_OK() {
  // Buttons stay live while the window closes, and a second tap must not confirm again.
  if (!is_valid_popup()) return;
  // Runs while the window still counts as shown; `OnClickClose` then leaves that state at once,
  // which is what makes the test above stop a second tap.
  if (cbOk) cbOk();
  OnClickClose();
}

void PopupNotice::onClick_Close() {
  if (type != E_NOTICE_POPUP::PERSONAL) OnClickClose();
}

void PopupNotice::onClick_Personal_1() { OpenWebPage(kPublisherSite, "/tos.html"); }

void PopupNotice::onClick_Personal_2() { OpenWebPage(kPublisherSite, "/PrivacyPolicy.html"); }

}  // namespace cw
