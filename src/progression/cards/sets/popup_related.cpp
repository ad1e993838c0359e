/*
 * Runs three views of the card sets inside one popup: the list, the detail of one set and the
 * totals. A tap on a list row brings its index to ShowDetailRelated, which fills the header and
 * the bonus rows, has redrawDetailInfo draw what depends on the player's cards, and then starts
 * the reveal. Whether objDetail and popupTotal are active is what tells the open view, and
 * stepping back goes by it. HideDetailRelated clears the detail and refreshes the list.
 */
#include "progression/cards/sets/popup_related.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "engine/anim/tweens.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/grid.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "progression/cards/popup_upgrade_card.h"
#include "progression/cards/sets/item_related.h"
#include "progression/cards/sets/item_related_stat.h"
#include "progression/cards/sets/item_related_total_stat.h"
#include "state/card_set_level.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/cards/related_info.h"
#include "tables/cards/related_stat_info.h"
#include "tables/metadata.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

constexpr float kFlySeconds = 0.35f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPopSeconds = 0.2f;

/// Empties the object's place at once, and fills it after `delay`.
void PopIn(Object& object, float delay) {
  object.SetLocalScale(0);
  ScaleTween::Begin(object, kPopSeconds, {1, 1}, Ease::OutBack).delay = delay;
}

}  // namespace

CW_COMPONENT(PopupRelated);

void PopupRelated::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("objNormal", objNormal);
  bind.Ref("grid", grid);
  bind.Ref("itemModel", itemModel);
  bind.Ref("objDetail", objDetail);
  bind.Ref("detailBG", detailBG);
  bind.Ref("transHead", transHead);
  bind.Ref("detailRelated", detailRelated);
  bind.Refs("detailListCard", detailListCard);
  bind.Ref("detailGridStat", detailGridStat);
  bind.Ref("statModel", statModel);
  bind.Ref("popupTotal", popupTotal);
  bind.Refs("listTotalStat", listTotalStat);
  bind.Click("ShowRelatedTotalPopup", &PopupRelated::ShowRelatedTotalPopup);
  bind.Click("HideRelatedTotalPopup", &PopupRelated::HideRelatedTotalPopup);
}

void PopupRelated::ShowRelatedPopup() {
  Show();
  for (const RelatedRow& set : Metadata::RelatedInfo().GetInfos()) {
    auto* item = Instantiate<ItemRelated>(*itemModel, &grid->Owner());
    item->Owner().SetName(Format("Set{0}", set.Index));
    item->setData(set, [this](int idx) { ShowDetailRelated(idx); });
    listRelated.emplace_back(item);
  }
  grid->Reposition();
}

void PopupRelated::HideRelatedPopup() {
  HideDetailRelated();
  HideRelatedTotalPopup();
  // The base is called directly, because the override here would close an open upgrade popup
  // instead and leave this one standing.
  popup_base_ui::OnClickClose();
}

void PopupRelated::ShowDetailRelated(int idx) {
  const RelatedRow* set = Metadata::RelatedInfo().GetData(idx);
  if (set == nullptr) return;
  // Cleared before the loop below, so that the rows redraw their dots from the new state.
  Me::Home().setRelatedAlarmView(idx, false);
  // Stays at the header's own place when no list row holds the set, and the header then has no way
  // to fly.
  Vec2 from = transHead->WorldPosition();
  for (const auto& item : listRelated) {
    item->redrawAlarm();
    if (item->GetInfo() == set) from = item->Owner().WorldPosition();
  }
  objNormal->SetActive(false);
  // Must be active before redrawDetailInfo runs, which otherwise returns at once.
  objDetail->SetActive(true);

  detailRelated->setData(*set, nullptr);
  detailRelated->activeInfo(false);
  for (const RelatedStatRow& bonus : Metadata::RelatedStatInfo().GetGroupData(set->Stat_Group)) {
    listStat.emplace_back(Instantiate<ItemRelatedStat>(*statModel, &detailGridStat->Owner()))
        ->setData(bonus);
  }
  // Reads the header's set and the levels in the bonus rows, so both are filled above. It also
  // decides which cells are active, and the reveal skips the others.
  redrawDetailInfo();
  StartReveal(from);
}

void PopupRelated::StartReveal(Vec2 from) {
  Object& header = detailRelated->Owner();
  header.SetWorldPosition(from);
  PositionTween::Begin(header, kFlySeconds, transHead->LocalPosition());
  detailBG->SetAlpha(0);
  AlphaTween::Begin(*detailBG, kFadeSeconds, 1).delay = kFlySeconds;

  // Each visible card starts 0.2 s after the one before it, and statDelay adds up the cards'
  // delays. Three cards start at 0.35, 0.55 and 0.75 s; statDelay is then 0 + 0.2 + 0.4 = 0.6, so
  // the first bonus starts at 0.95 s and the second at 1.15 s.
  float cardDelay = 0;
  float statDelay = 0;
  for (const auto& cell : detailListCard) {
    if (!cell->Owner().IsActiveSelf()) continue;
    PopIn(cell->Owner(), kFlySeconds + cardDelay);
    statDelay += cardDelay;
    cardDelay += kPopSeconds;
  }
  for (const auto& row : listStat) {
    PopIn(row->Owner(), kFlySeconds + statDelay);
    statDelay += kPopSeconds;
  }
}

void PopupRelated::redrawDetailInfo() {
  if (!objDetail->IsActiveSelf()) return;
  const std::vector<int>& cards = detailRelated->GetInfo()->CardIdx;
  for (std::size_t i = 0; i < detailListCard.size(); ++i) {
    const CardRow* info = i < cards.size() ? Metadata::Card().GetInfo(cards[i]) : nullptr;
    SetActive(detailListCard[i], info != nullptr);
    if (info == nullptr) continue;
    const auto card = Me::Home().GetCard(info->key);
    detailListCard[i]->Init(card, *info);
    detailListCard[i]->SetDim(!card);
    detailListCard[i]->SetRelatedItem();
  }
  detailRelated->redrawData();
  const int level = LevelOfSet(Me::Home(), *detailRelated->GetInfo());
  for (const auto& row : listStat) row->checkStat(level);
}

void PopupRelated::HideDetailRelated() {
  objNormal->SetActive(true);
  objDetail->SetActive(false);
  for (const auto& cell : detailListCard) cell->setEmptyData();
  UIHelper::DestroyChildren(detailGridStat->Owner());
  // These handles refer to the rows just destroyed, and the next set appends its own to this list.
  listStat.clear();
  // redrawDetailInfo leaves the list rows alone, so changes to the cards reach them here.
  for (const auto& item : listRelated) item->redrawData();
}

void PopupRelated::ShowRelatedTotalPopup() {
  popupTotal->SetActive(true);
  // The exchange returns the old flag: the first opening goes on to give the rows their kinds, and
  // later ones only refresh the numbers.
  if (std::exchange(isTotalSet, true)) {
    for (const auto& row : listTotalStat) row->redrawData();
    return;
  }
  // The rows stand in this order, each with its bonus's icon.
  constexpr std::array kTotals = {E_RELATED_TYPE::REVENUE_ADD, E_RELATED_TYPE::UPGRADE_SALE};
  for (std::size_t i = 0; i < std::min(kTotals.size(), listTotalStat.size()); ++i) {
    listTotalStat[i]->setTotalData(kTotals[i]);
  }
}

void PopupRelated::HideRelatedTotalPopup() { popupTotal->SetActive(false); }

void PopupRelated::OnClickClose() {
  // One call closes one thing, in the order upgrade popup, detail, totals, whole popup. With only
  // a set open, the first call returns to the list and the second closes the popup.
  if (const auto& upgradePopup = TycoonFacade::mainUI()->UpgradePopup) {
    upgradePopup->OnClickClose();
  } else if (objDetail->IsActiveSelf()) {
    HideDetailRelated();
  } else if (popupTotal->IsActiveSelf()) {
    HideRelatedTotalPopup();
  } else {
    popup_base_ui::OnClickClose();
  }
}

}  // namespace cw
