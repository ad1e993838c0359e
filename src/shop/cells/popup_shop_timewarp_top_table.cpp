/*
 * Adds a red dot to the time warp cell: the dot follows the free offer alone, while the cell
 * counts as available only if IsEquipCreateManager holds as well.
 */
#include "shop/cells/popup_shop_timewarp_top_table.h"

#include "engine/scene/scene.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"

namespace cw {

CW_COMPONENT(PopupShopTimewarpTopTable);

void PopupShopTimewarpTopTable::Bind(Binder& bind) {
  ItemShopTimeWarp::Bind(bind);
  bind.Ref("spDot", spDot);
  bind.Click("OnHoverOut", &PopupShopTimewarpTopTable::OnHoverOut);
}

void PopupShopTimewarpTopTable::Init(const ShopRow* row) {
  ItemShopTimeWarp::Init(row);
  spDot->SetActive(isAdsAvailable);
  isAvailable = isAdsAvailable && Me::Home().CurrentStageData->IsEquipCreateManager();
}

}  // namespace cw
