/*
 * Sorts four title entries into a fixed order, wires their buttons and shows a reward mark on
 * those not yet paid. A tap opens the title's web page, pays if that title is still unpaid, runs
 * the caller's callback and redraws the marks from the saved record.
 */
#include "mainscreen/prompts/popup_other_game.h"

#include <array>
#include <utility>

#include "core/data_index.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/web_page.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {
namespace {

// The position is the place on screen and the value is the title's index: title 3 comes first and
// title 1 last. Bind expects as many entries as this list has, since the values index OtherGame.
constexpr std::array kListOrder = {3, 2, 0, 1};
constexpr int kFlyingGems = 10;

bool IsRewarded(int index) { return Me::Home().GetOtherGame().Get(index, false); }

void PayReward(int index) {
  // The paid mark and the item are both set before SaveData, so one save stores them together.
  Me::Home().SetOtherGameRewarded(index);
  Me::Home().AddItemCount(Tuning().link_reward_idx, Tuning().link_reward_value);
  Me::GetBaseHome().SaveData();
  if (DataIndex::IsCash(Tuning().link_reward_idx)) {
    TycoonFacade::mainUI()->SpreadCashObjects(kFlyingGems, 1, /*isUpperUI=*/true);
  }
}

}  // namespace

CW_COMPONENT(PopupOtherGame);

void PopupOtherGame::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Refs("OtherGame", OtherGame);
  if (OtherGame.size() != kListOrder.size()) bind.Error("four entries are needed");
}

void PopupOtherGame::ShowOtherGame(Action onOpened) {
  Show();
  hideCB = std::move(onOpened);
  int place = 0;
  for (const int index : kListOrder) {
    Object& entry = *OtherGame.at(index);
    entry.SetSiblingIndex(place++);
    entry.FindChild("Button")->Get<Button>()->onClick.Set(
        this, [this, index] { onClick_OtherGame(index); });
  }
  drawReward();
}

void PopupOtherGame::onClick_OtherGame(int index) {
  OpenWebPage(Format("other_game_url_{0}", index));
  if (!IsRewarded(index)) PayReward(index);
  // The callback is kept after the call, so it runs on every tap, also for a title already paid.
  if (hideCB) hideCB();
  drawReward();
}

void PopupOtherGame::drawReward() {
  for (const int index : kListOrder) {
    Object& mark = *OtherGame.at(index)->FindChild("Sprite_Reward");
    mark.FindChild("Label_Reward")
        ->Get<Label>()
        ->SetText(Format("x {0}", Tuning().link_reward_value));
    mark.SetActive(!IsRewarded(index));
  }
}

}  // namespace cw
