#include "shop/store/popup_store.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace cw {

CW_COMPONENT(PopupStore);

void PopupStore::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("lbPrice", lbPrice);
  bind.Click("OnClickBuy", &PopupStore::OnClickBuy);
}

void PopupStore::Ask(std::string_view priceText, std::function<void(bool)> onAnswer) {
  answer = std::move(onAnswer);
  lbPrice->SetText(priceText);
  onEventClose.Connect(this, [this] { Answer(false); });
  Show();
}

void PopupStore::OnClickBuy() {
  if (!is_valid_popup()) return;
  OnClickClose();
  Answer(true);
}

void PopupStore::Answer(bool bought) {
  if (answer) std::exchange(answer, nullptr)(bought);
}

}  // namespace cw
