/*
 * Shows the player's total for one kind of bonus; setTotalData keeps the kind, so that redrawData
 * can later refresh the number alone.
 */
#include "progression/cards/sets/item_related_total_stat.h"

#include "core/const_string.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {

CW_COMPONENT(ItemRelatedTotalStat);

void ItemRelatedTotalStat::Bind(Binder& bind) {
  bind.Ref("lbTitle", lbTitle);
  bind.Ref("lbValue", lbValue);
}

void ItemRelatedTotalStat::setTotalData(E_RELATED_TYPE bonus) {
  type = bonus;
  lbTitle->SetText(ConstString::GetRelatedStatType(static_cast<int>(type), 0, /*nameOnly=*/true));
  redrawData();
}

void ItemRelatedTotalStat::redrawData() {
  const float value = Me::Home().getRelatedValue(type);
  // Revenue reads as a factor and other kinds as a percentage, so a value of 2 gives x2 or +2%.
  lbValue->SetText(Format(type == E_RELATED_TYPE::REVENUE_ADD ? "x{0}" : "+{0}%", value));
}

}  // namespace cw
