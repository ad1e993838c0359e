/*
 * Counts down a rest in seconds and shows the button again when it is over, if the stage and the
 * record allow it. InitTime sets the count, AddTime takes one off at each call from outside, and
 * both leave the visibility to RedrawButton. A click only opens the popup, and does not start the
 * rest.
 */
#include "mainscreen/side/bolt_exchange_button.h"

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {

CW_COMPONENT(BoltExchangeButton);

void BoltExchangeButton::Bind(Binder& bind) {
  bind.Ref("icon", icon);
  bind.Ref("hint", hint);
  bind.Ref("lbHint", lbHint);
  bind.Click("OnClickExchange", &BoltExchangeButton::OnClickExchange);
}

void BoltExchangeButton::InitTime() {
  ShowTime = Tuning().exchange_time;
  RedrawButton();
}

void BoltExchangeButton::AddTime() {
  // With 2 left, the first call gives 1 and draws nothing, the second gives 0 and redraws. At 0
  // the count stays put, so later calls neither go negative nor redraw.
  if (ShowTime > 0 && --ShowTime == 0) RedrawButton();
}

void BoltExchangeButton::RedrawButton() {
  if (ShowTime > 0) return Owner().SetActive(false);
  icon->SetPicture(IsEventGame() ? "Btn_SeedExchange" : "Btn_NutExchange");
  lbHint->SetText(LocalizeFormat("str_card_exchange_message", ConstString::GetUpgradeItemName()));
  const int startStage = IsEventGame() ? DataIndex::FirstStageIdx : Tuning().exchange_start_stage;
  const UserData& record = Me::Home();
  Owner().SetActive(record.CurrentStageIdx() >= startStage && record.IsCardExchange());
}

void BoltExchangeButton::OnClickExchange() {
  TycoonFacade::mainUI()->OpenBoltExchangePopup();
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::EXCHANGE, "icon",
                                        FirebaseHelper::Parameters{SeasonParameter()});
  hint->SetActive(false);
}

}  // namespace cw
