#pragma once

#include <string_view>

#include "shop/vip/popup_vip.h"

namespace cw {

/// The offer of the VIP of the current event, which holds until the event's record is gone.
class PopupVipEvent : public PopupVip {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/Popupvip2";

  void showVipEventPopup(Action hideCB);

  void Bind(Binder& bind) override;

 private:
  Handle<Label> label_Period;
};

}  // namespace cw
