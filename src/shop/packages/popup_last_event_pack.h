#pragma once

#include <string_view>

#include "state/ports.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;

/// The last-event pack: the managers and seeds that an event's last stages need, a few times per
/// event.
class PopupLastEventPack : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupLastEventPack";

  void showLastEventPack();
  void OnClickBuy();

  void Bind(Binder& bind) override;

 private:
  static void OnBuyCompelete(const Handle<PopupLastEventPack>& view, PurchaseResult result);

  Handle<Label> lbTitle;
  Handle<Label> lbReward_1;
  Handle<Label> lbReward_2;
  Handle<Label> lbPrice;
  Handle<Label> lbPrice_Be;
  Handle<Object> objOriginLine;
  Handle<Object> lbEventText;
};

}  // namespace cw
