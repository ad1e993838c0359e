/*
 * Shows or hides a VIP button by the shared offer rules, and opens an offer on a tap. The bound
 * kind governs only visibility; each click handler is fixed to its own offer.
 */
#include "shop/vip/vip_item_indicator.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"

namespace cw {

CW_COMPONENT(VipItemIndicator);

void VipItemIndicator::Bind(Binder& bind) {
  std::string kindName = "main";
  bind.Value("kind", kindName);
  // Any name other than "event" counts as the main VIP.
  kind = kindName == "event" ? VipOffer::Kind::Event : VipOffer::Kind::Main;
  bind.Click("OnClickOpenVip", &VipItemIndicator::OnClickOpenVip);
  bind.Click("OnClick_OpenVip_Event", &VipItemIndicator::OnClick_OpenVip_Event);
}

void VipItemIndicator::Redraw() { Owner().SetActive(VipOffer::IsIndicatorShown(kind)); }

void VipItemIndicator::OnClickOpenVip() {
  TycoonFacade::mainUI()->OpenVipPopup(VipOffer::Row(VipOffer::Kind::Main), "icon");
}

void VipItemIndicator::OnClick_OpenVip_Event() { TycoonFacade::mainUI()->OpenVipPopup_Event(); }

}  // namespace cw
