#include "mainscreen/prompts/popup_review.h"

#include "engine/scene/scene.h"
#include "platform/share/dorader_avi_vedo.h"

namespace cw {

CW_COMPONENT(PopupReview);

void PopupReview::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Click("onClickOk", &PopupReview::onClickOk);
  bind.Click("onClickNo", &PopupReview::onClickNo);
}

void PopupReview::onClickOk() {
  if (IsAnswered()) return;
  DoraderAviVedo::ShowRateApp();
  OnClickClose();
}

void PopupReview::onClickNo() {
  if (!IsAnswered()) OnClickClose();
}

}  // namespace cw
