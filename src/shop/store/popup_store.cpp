#include "shop/store/popup_store.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "ui/popup/back_button_closeable.h"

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
  // A window that the answer opens must not stack itself above this one, which is over everything.
  Closeable()->SetEnabled(false);
  if (answer) std::exchange(answer, nullptr)(bought);
}

}  // namespace cw
