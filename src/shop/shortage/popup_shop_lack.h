#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Label;

/// Gems with a bonus, for real money: offered beside a shortage, once for each level of a card.
class PopupShopLack : public Component {
 public:
  /// Stays hidden, and is false, when the offer has no shop row. `endCB` runs after a purchase.
  bool showLackPopup(int cardIdx, Action endCB);
  void hideLackPopup();
  void onClick_Buy();

  void Bind(Binder& bind) override;

 private:
  Handle<Label> lbGem;
  Handle<Label> lbBonusGem;
  Handle<Label> lbPrice;
  int offeredCardIdx = 0;
  Action onEnd;
};

}  // namespace cw
