#pragma once

#include "engine/scene/component.h"
#include "shop/vip/vip_offer.h"

namespace cw {

/// A button of the main screen's column of offers that opens a VIP offer. It shows while that VIP
/// can be bought here.
class VipItemIndicator : public Component {
 public:
  void Redraw();

  void OnClickOpenVip();
  void OnClick_OpenVip_Event();

  void Bind(Binder& bind) override;

 private:
  VipOffer::Kind kind = VipOffer::Kind::Main;
};

}  // namespace cw
