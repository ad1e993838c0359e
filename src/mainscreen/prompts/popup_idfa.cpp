/*
 * Logs a "pop" event whenever the prompt is enabled; its Allow button stores the consent in the
 * tuning data, then closes the window, and does nothing once the popup is no longer valid.
 */
#include "mainscreen/prompts/popup_idfa.h"

#include "engine/scene/scene.h"
#include "platform/analytics/firebase_helper.h"
#include "state/tuning.h"

namespace cw {

CW_COMPONENT(PopupIDFA);

void PopupIDFA::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Click("onClick_Allow", &PopupIDFA::onClick_Allow);
}

void PopupIDFA::OnEnable() { FirebaseHelper::LogEvent(FirebaseHelper::LogType::IDFA, "pop"); }

void PopupIDFA::onClick_Allow() {
  if (!is_valid_popup()) return;
  Tuning().user_IDFA_allow = true;
  OnClickClose();
}

}  // namespace cw
