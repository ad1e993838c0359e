/*
 * Trades a fixed number of copies of one card for a random number of nuts. `Show` takes the first
 * card of the exchange list and fills the labels from the tuning values. `OnClickExchage` moves
 * the items at once, then opens the reward popup, reports the trade, closes this popup and
 * restarts the exchange button's time.
 */
#include "progression/cards/exchange/popup_nut_exchange.h"

#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/random_range.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/side/bolt_exchange_button.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/ad_reports.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "state/card_data.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {
namespace {

// Logs the trade as two events, one for each side. The card's index goes with the spent copies
// alone.
void ReportExchange(int cardIdx, int copies, int nuts) {
  using FirebaseHelper::LogType;
  FirebaseHelper::LogEventWithParameter(LogType::EXCHANGE, "spend_card",
                                        {{"idx", FormatValue(cardIdx)},
                                         StageParameter(),
                                         {"quantity", FormatValue(copies)},
                                         SeasonParameter()});
  FirebaseHelper::LogEventWithParameter(
      LogType::EXCHANGE, "gain_nut",
      {StageParameter(), {"quantity", FormatValue(nuts)}, SeasonParameter()});
}

}  // namespace

CW_COMPONENT(PopupNutExchange);

void PopupNutExchange::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("cardItem", cardItem);
  bind.Ref("lbTitle", lbTitle);
  bind.Ref("lbDesc", lbDesc);
  bind.Ref("lbCardNeedValue", lbCardNeedValue);
  bind.Ref("spChangeIcon", spChangeIcon);
  bind.Ref("lbItemName", lbItemName);
  bind.Ref("lbBolt", lbBolt);
  bind.Click("OnClickExchage", &PopupNutExchange::OnClickExchage);
}

void PopupNutExchange::Show() {
  const auto cards = Me::Home().GetCardExchangeList();
  // Tested before the base class shows the popup, and before `front()`, which needs a list that is
  // not empty.
  if (cards.empty()) return Owner().Destroy();
  popup_base_ui::Show();
  info = cards.front();
  cardItem->Init(info, *info->cardInfo(), {.possibleClick = false});

  const TuningValues& tuning = Tuning();
  const std::string itemName = ConstString::GetUpgradeItemName();
  lbTitle->SetText(LocalizeFormat("popup_exchangenut_title", itemName));
  lbDesc->SetText(LocalizeFormat("popup_exchangenut_desc", tuning.exchange_count, itemName));
  lbCardNeedValue->SetText(Format("x{0}", tuning.exchange_count));
  spChangeIcon->SetPicture(ConstString::GetIconString(DataIndex::UpgradeCardItem));
  lbItemName->SetText(itemName);
  lbBolt->SetText(Format("{0}~{1}", tuning.exchange_value_min, tuning.exchange_value_max));
}

void PopupNutExchange::OnClickExchage() {
  const TuningValues& tuning = Tuning();
  // `Show` does not compare the copies with the price, so the tap does: at a price of 10, a card
  // with 9 copies changes nothing.
  if (!is_valid_popup() || info->Exp() < tuning.exchange_count) return;
  // Drawn once and kept, so that the nuts paid, shown and reported are the same number.
  const int amount = RandomRange(tuning.exchange_value_min, tuning.exchange_value_max);
  // A negative count takes the copies away. Both sides are booked before the reward popup opens,
  // so the trade does not depend on how that popup is closed.
  Me::Home().AddItemCount(info->Idx, -tuning.exchange_count);
  Me::Home().AddItemCount(DataIndex::UpgradeCardItem, amount);

  MainUI& mainUI = *TycoonFacade::mainUI();
  mainUI.OpenBoltExchangeRewardPopup(amount);
  ReportExchange(info->Idx, tuning.exchange_count, amount);
  OnClickClose();
  mainUI.btnExchange->InitTime();
}

}  // namespace cw
