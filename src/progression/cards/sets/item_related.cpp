/*
 * Draws one card set from its table row and the player's own cards, and hands a tap on as the
 * set's index. setData has to come first, because the redraws read the row that it keeps. It keeps
 * a pointer and not a copy, so the row must outlive its use here.
 */
#include "progression/cards/sets/item_related.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/anim/rig.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "floor/seats/factory_manager_spine.h"
#include "progression/cards/card_gauge_ui.h"
#include "progression/cards/sets/item_related_stat.h"
#include "state/card_data.h"
#include "state/card_set_level.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/related_info.h"
#include "tables/cards/related_stat_info.h"
#include "tables/metadata.h"

namespace cw {

CW_COMPONENT(ItemRelated);

void ItemRelated::Bind(Binder& bind) {
  bind.Ref("lbTitle", lbTitle);
  bind.Ref("spBG", spBG);
  bind.Ref("spReddot", spReddot);
  bind.Ref("objInfo", objInfo);
  bind.Ref("nextBonus", nextBonus);
  bind.Refs("figures", figures);
  bind.Refs("gauges", gauges);
  bind.Click("onClick_Related", &ItemRelated::onClick_Related);
  // DrawCards walks the figures and uses the same index on the gauges, so a shorter gauge list
  // would be read past its end.
  if (figures.size() != gauges.size()) bind.Error("every figure needs a gauge");
}

void ItemRelated::setData(const RelatedRow& set, std::function<void(int)> onTouch) {
  info = &set;
  touchCB = std::move(onTouch);
  redrawData();
  redrawAlarm();
}

void ItemRelated::redrawData() {
  lbTitle->SetKey(info->Title);
  spBG->SetPicture(info->Bg_img);
  DrawCards();
  DrawNextBonus();
}

void ItemRelated::DrawCards() {
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const CardRow* row =
        i < info->CardIdx.size() ? Metadata::Card().GetInfo(info->CardIdx[i]) : nullptr;
    // Places beyond the set's cards, and ids without a table row, lose figure and gauge together.
    // A card that is not owned keeps its place, with a grey figure and a null card for the gauge.
    SetActive(figures[i], row != nullptr);
    SetActive(gauges[i], row != nullptr);
    if (row == nullptr) continue;
    const auto card = Me::Home().GetCard(row->key);
    figures[i]->setCardData(*row, /*isCard=*/true);
    figures[i]->AP->SetGrey(!card);
    gauges[i]->setData(card.get());
  }
}

void ItemRelated::DrawNextBonus() {
  const auto& bonuses = Metadata::RelatedStatInfo().GetGroupData(info->Stat_Group);
  const int level = LevelOfSet(Me::Home(), *info);
  // Takes the first row above the level, which is the nearest one only if the group is sorted by
  // Stat_Lv. With rows at 5, 10 and 15, level 10 gives the row of 15, and level 15 gives none,
  // which hides the panel.
  const auto next =
      std::ranges::find_if(bonuses, [level](const auto& bonus) { return bonus.Stat_Lv > level; });
  SetActive(nextBonus, next != bonuses.end());
  if (next == bonuses.end()) return;
  nextBonus->setData(*next);
  nextBonus->checkStat(level);
}

void ItemRelated::redrawAlarm() { spReddot->SetActive(Me::Home().isRelatedAlarm(info->Index)); }

void ItemRelated::activeInfo(bool active) { objInfo->SetActive(active); }

void ItemRelated::onClick_Related() {
  if (touchCB) touchCB(info->Index);
}

}  // namespace cw
