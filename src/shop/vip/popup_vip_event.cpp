/*
 * Adapts the VIP window to the current event: it finds the shop row itself and adds the event's
 * dates. Price, button and purchase remain the base class's work, steered by `kind`.
 */
#include "shop/vip/popup_vip_event.h"

#include <string>
#include <utility>

#include "core/game_type.h"
#include "engine/data/date_time.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "platform/analytics/firebase_helper.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// "3/5 ~ 3/13".
std::string PeriodText(const EventPeriodInfo::Info& period) {
  const DateTime start(period.eStart);
  const DateTime end(period.eEnd);
  return Format("{0}/{1} ~ {2}/{3}", start.Month(), start.Day(), end.Month(), end.Day());
}

}  // namespace

CW_COMPONENT(PopupVipEvent);

void PopupVipEvent::Bind(Binder& bind) {
  PopupVip::Bind(bind);
  bind.Ref("label_Period", label_Period);
  // The base class starts with the main VIP, so this must be set before the window looks up its
  // row, draws or sells.
  kind = VipOffer::Kind::Event;
}

void PopupVipEvent::showVipEventPopup(Action hideCB) {
  popup_base_ui::Show();
  KeepHideCallback(std::move(hideCB));
  currentShopInfo = VipOffer::Row(kind);
  // The window is already open here. Without a row, drawing and logging are skipped, and
  // OnClickBuy does nothing.
  if (currentShopInfo == nullptr) return;
  DrawPrice();
  // An event without a period leaves the label's text as it was.
  if (const auto* period = Metadata::EventPeriod().GetInfo(CurrentGameType())) {
    label_Period->SetText(LocalizeFormat("str_vip_subtitle4_season", PeriodText(*period)));
  }
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::CLICK, "vip_event",
      FirebaseHelper::Parameters{{"season", Format("{0:D3}", CurrentGameType())}});
}

}  // namespace cw
