/*
 * Both buttons end in OnClickClose, and Ok asks for the rating first; once the popup state has
 * left None, further taps do nothing.
 */
#include "mainscreen/prompts/popup_review.h"

#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "platform/share/dorader_avi_vedo.h"

namespace cw {

CW_COMPONENT(PopupReview);

void PopupReview::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Click("onClickOk", &PopupReview::onClickOk);
  bind.Click("onClickNo", &PopupReview::onClickNo);
}

void PopupReview::Show() { reviewRoutine = StartRoutine(ReviewRoutine()); }

// The lone co_return makes this a coroutine; without it no Routine would be returned.
Routine PopupReview::ReviewRoutine() { co_return; }

void PopupReview::onClickOk() {
  if (IsAnswered()) return;
  DoraderAviVedo::ShowRateApp();
  OnClickClose();
}

void PopupReview::onClickNo() {
  if (!IsAnswered()) OnClickClose();
}

}  // namespace cw
