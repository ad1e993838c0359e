/*
 * Runs the event window, which has an open view and a closed view. Show sets the event and
 * DrawInfo picks the view; while the window is up, a one-second tick calls DrawTime, which redraws
 * the countdown and switches to the closed view when the event ends. isOpendEvent remembers which
 * view is drawn, so that this switch happens once. In the closed view OnClickExchange pays through
 * ClosingExchange, and that sets the mark which lets OnClickClose through.
 */
#include "events/entry/popup_enter_event.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "core/const_string.h"
#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/host/host.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "events/entry/closing_exchange.h"
#include "events/entry/item_event_enter_reward.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/metadata.h"
#include "ui/resources/tycoon_resources.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

/// How many of the pass's last steps the open view previews.
constexpr int kPreviewSteps = 15;
constexpr std::string_view kBackgroundFolder = "Event";

/// The button's caption stands lower while a detail line is shown above it.
constexpr Vec2 kCaptionUnderDetail{0, -15};
constexpr Vec2 kCaptionAlone{0, 5};

const EventPeriodInfo& Calendar() { return Metadata::EventPeriod(); }

/// The countdown redraws every second; a key is only followed anew when it changes.
void ShowKey(Label& label, std::string_view key) {
  if (label.Key() != key) label.SetKey(key);
}

}  // namespace

CW_COMPONENT(PopupEnterEvent);

void PopupEnterEvent::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("pfItemReward", pfItemReward);
  bind.Ref("lbTitle", lbTitle);
  bind.Ref("lbTimeTitle", lbTimeTitle);
  bind.Ref("lbTime", lbTime);
  bind.Ref("sliderTime", sliderTime);
  bind.Ref("spBG", spBG);
  bind.Ref("spRewardTitleBG", spRewardTitleBG);
  bind.Ref("spRewardBG", spRewardBG);
  bind.Ref("scrollView", scrollView);
  bind.Ref("gridItem", gridItem);
  bind.Ref("button", button);
  bind.Ref("lbBtnDetail", lbBtnDetail);
  bind.Ref("lbBtnText", lbBtnText);
  bind.Ref("exchangeButton", exchangeButton);
  bind.Ref("btnClose", btnClose);
  bind.Ref("eventItemValue", eventItemValue);
  bind.Ref("boltItemValue", boltItemValue);
  bind.Ref("lbPassRewardAll", lbPassRewardAll);
  bind.Ref("scrollPassReward", scrollPassReward);
  bind.Ref("gridPassReward", gridPassReward);
  bind.Refs("openObjs", openObjs);
  bind.Refs("closeObjs", closeObjs);
  bind.Click("OnClick", &PopupEnterEvent::OnClick);
  bind.Click("OnClickExchange", &PopupEnterEvent::OnClickExchange);
}

void PopupEnterEvent::Show(int idx) {
  const EventPeriodInfo& calendar = Calendar();
  // Checked before the window is shown and before eventIdx changes, so a refused index is not
  // taken over.
  if (!calendar.IsClosedEvent(idx) && !calendar.IsPreEvent(idx) && !calendar.IsEvent(idx)) {
    OnClickClose();
    return;
  }
  Show();
  eventIdx = idx;
  DrawInfo();
}

void PopupEnterEvent::OnUpdate() {
  // Index 0 means that no event has been set yet, so there is nothing to count down.
  if (eventIdx != 0 && _timer.Tick()) DrawTime();
}

bool PopupEnterEvent::AwaitsExchange() const {
  return Calendar().IsClosedEvent(eventIdx) && !Me::GetHomeType(eventIdx).eventData.isCloseExChange;
}

void PopupEnterEvent::DrawInfo() {
  // Set before anything is drawn, because DrawTime reads it to tell a running countdown from a
  // closed view.
  isOpendEvent = !Calendar().IsClosedEvent(eventIdx);
  UIHelper::SetActive(openObjs, isOpendEvent);
  UIHelper::SetActive(closeObjs, !isOpendEvent);
  // An ended event's window stays until its exchange is made, so it offers no way out before.
  btnClose->SetActive(!AwaitsExchange());

  const std::string background = Format("EventEnter_Bg_{0}", eventIdx);
  spBG->SetPicture(TycoonResources::GetInstance().GetLoadSprite(kBackgroundFolder, background));
  spRewardTitleBG->SetPicture("EventEnter_Frame_RewardTitle_1");
  spRewardBG->SetPicture("EventEnter_Frame_Reward_1");
  lbTitle->SetText(GetEventTitle());

  if (isOpendEvent) {
    DrawTime();
    createRewardScrollItem();
  } else {
    DrawExchangeInfo();
  }
}

void PopupEnterEvent::DrawTime() {
  const EventPeriodInfo& calendar = Calendar();
  // Before the start, the button serves as a second countdown: it carries the time left, stands
  // under its detail line and cannot be pressed.
  if (calendar.IsPreEvent(eventIdx)) {
    ShowKey(*lbTimeTitle, "popup_event_pre_noti");
    const std::string untilStart = calendar.GetEventRemainTimeStr(eventIdx, /*pre=*/true);
    lbTime->SetText(untilStart);
    lbBtnText->SetText(untilStart);
    lbBtnText->Owner().SetLocalPosition(kCaptionUnderDetail);
    lbBtnDetail->Owner().SetActive(true);
    button->SetEnabled(false);
    button->SetNormalSprite("Btn_Upgrade_1");
    return;
  }
  button->SetEnabled(true);
  button->SetNormalSprite("Btn_Upgrade_2");
  // Ticks go on in the closed view and end here. Without this return, the toast and the full
  // redraw below would repeat every second.
  if (!isOpendEvent) return;

  ShowKey(*lbTimeTitle, "popup_event_start_noti");
  if (calendar.IsEvent(eventIdx)) {
    DrawRunning();
  } else if (calendar.IsClosedEvent(eventIdx)) {
    // It has just ended. At the very instant of its start or end, or with the clock set back, the
    // event is in none of its states, and the window waits for the next second.
    isOpendEvent = false;
    TycoonFacade::mainUI()->ShowToast("toast_event_end");
    // DrawInfo finds the event closed and takes the exchange branch, so it does not come back into
    // DrawTime.
    DrawInfo();
  }
}

void PopupEnterEvent::DrawRunning() {
  lbBtnText->Owner().SetLocalPosition(kCaptionAlone);
  lbBtnDetail->Owner().SetActive(false);
  ShowKey(*lbBtnText, "popup_event_start_btn");
  lbTime->SetText(Calendar().GetEventRemainTimeStr(eventIdx, /*pre=*/false));

  const EventPeriodRow& row = *Calendar().GetInfo(eventIdx);
  const std::int64_t now = Host::Current().clock.UtcTicks();
  // The share of the event still to run, falling from 1 at the start to 0 at the end. With a start
  // of 1000, an end of 5000 and a time of 2000, it is 3000 / 4000 = 0.75. Without the casts, the
  // integer division would give 0 for that.
  const double left =
      static_cast<double>(row.eEnd - now) / static_cast<double>(row.eEnd - row.eStart);
  sliderTime->SetValue(static_cast<float>(left));
}

ItemEventEnterReward& PopupEnterEvent::AddCell(Layout& grid, bool useTemplate) {
  // With useTemplate the template is filled where it stands and `grid` is not used; otherwise a
  // copy is made under the grid. The object is then switched on, since DrawExchangeInfo hides the
  // template before copying it.
  Object& object = useTemplate ? *pfItemReward : *Instantiate(*pfItemReward, &grid.Owner());
  object.SetActive(true);
  return *object.Get<ItemEventEnterReward>();
}

void PopupEnterEvent::createRewardScrollItem() {
  // A filled list means that the cells stand already, so a redraw of the open view adds no second
  // set.
  if (!itemRewardList.empty()) return;
  const auto& steps = Metadata::EventPointPass().GetInfoList(eventIdx);
  // By premium reward, in the order met from the last step down.
  std::vector<std::pair<int, BigInt>> byType;
  // With 40 steps this gives 25, so orders 39 down to 25 are read. With 10 steps it would be -5,
  // and the bound of 0 takes all ten.
  const int first = std::max(0, static_cast<int>(steps.size()) - kPreviewSteps);
  for (int order = static_cast<int>(steps.size()) - 1; order >= first; --order) {
    const EventPointPassRow& step = steps[order];
    // A linear search in a vector keeps the order in which types are met, which a map would sort
    // away. Types 3, 7, 3 with values 2, 1, 4 become 3 with 6, then 7 with 1.
    const auto same = std::ranges::find(byType, step.rPreType, &std::pair<int, BigInt>::first);
    if (same != byType.end()) {
      same->second += step.rPreValue;
    } else {
      byType.emplace_back(step.rPreType, step.rPreValue);
    }
  }
  for (const auto& [type, value] : byType) {
    // The list is empty for the first type alone, so that one takes the template and the others
    // get copies. This relies on the cell being added to the list at the end of each pass.
    ItemEventEnterReward& cell = AddCell(*gridItem, /*useTemplate=*/itemRewardList.empty());
    cell.setData(ConstString::GetPointPassIconString(type), value.ToString());
    itemRewardList.emplace_back(&cell);
  }
  // With no reward to show, the unfilled template would otherwise stand in the grid as a tile.
  if (byType.empty()) pfItemReward->SetActive(false);
  gridItem->Reposition();
  scrollView->ResetPosition();
}

void PopupEnterEvent::DrawExchangeInfo() {
  const ClosingExchange exchange(eventIdx);
  eventItemValue->SetText(Format("x{0}", Me::GetHomeType(eventIdx).GetUpgradeItem()));
  // Both figures are read from the event's record as it stands before the trade: the balance held,
  // and what it turns into.
  boltItemValue->SetText(Format("x{0}", exchange.getNutChangeValue()));
  // The template stays hidden here: the closed view draws copies only, anew at each redraw.
  pfItemReward->SetActive(false);

  for (const auto& cell : passRewardList) {
    // A handle whose cell is already gone is skipped. The others are hidden at once, whatever
    // moment their destruction takes effect.
    if (!cell) continue;
    cell->Owner().SetActive(false);
    cell->Owner().Destroy();
  }
  passRewardList.clear();
  const auto byType = exchange.PassRewardsByType();
  SetActive(gridPassReward, !byType.empty());
  for (const auto& [type, amount] : byType) {
    ItemEventEnterReward& cell = AddCell(*gridPassReward, /*useTemplate=*/false);
    cell.setData(ConstString::GetPointPassIconString(type), Format("{0}", amount));
    passRewardList.emplace_back(&cell);
  }
  // The label and the grid exclude each other: the label shows when the pass owes nothing, even if
  // there are nuts to trade.
  SetActive(lbPassRewardAll, byType.empty());
  gridPassReward->Reposition();
  scrollPassReward->ResetPosition();
}

void PopupEnterEvent::OnClick() {
  if (!is_valid_popup()) return;
  // The event may have ended, or not yet begun, since the last tick. The window then redraws
  // itself for the present state instead of entering the game.
  if (!Calendar().IsEvent(eventIdx)) {
    DrawInfo();
    return;
  }
  TycoonFacade::mainUI()->ClearOpenDirection();
  TycoonFacade::ChangeGame(eventIdx);
  OnClickClose();
}

void PopupEnterEvent::OnClickExchange() {
  if (!is_valid_popup() || !Calendar().IsClosedEvent(eventIdx)) return;
  // Has to come before OnClickClose, which refuses until the exchange has set its mark.
  RewardList paid = ClosingExchange(eventIdx).Exchange();
  if (!paid.empty()) {
    if (IsEventGame()) {
      // Away from the main game, the switch comes first and the rewards open in its callback. The
      // list is moved into that callback, so it lives on after this function and the window are
      // done.
      TycoonFacade::ChangeGame(kMainGameType, [paid = std::move(paid)] {
        TycoonFacade::mainUI()->OpenRewardPopup(paid);
      });
    } else {
      TycoonFacade::mainUI()->OpenRewardPopup(std::move(paid));
    }
  }
  OnClickClose();
}

void PopupEnterEvent::OnClickClose() {
  if (AwaitsExchange()) return;
  popup_base_ui::OnClickClose();
}

std::string PopupEnterEvent::GetEventTitle() const {
  // Event 3, for example, takes its title from the key "event_title_3".
  return Localize(Format("event_title_{0}", eventIdx));
}

}  // namespace cw
