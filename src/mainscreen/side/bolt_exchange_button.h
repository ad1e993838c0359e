#pragma once

#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// Offers nuts or seeds for spare card copies, and rests for a while after each exchange.
class BoltExchangeButton : public Component {
 public:
  /// Begins the rest.
  void InitTime();
  /// One second of it has passed. The hub counts, since a hidden button has no frames.
  void AddTime();
  void RedrawButton();
  void OnClickExchange();

  void Bind(Binder& bind) override;

  /// The seconds of rest that are left.
  int ShowTime = 0;

 private:
  Handle<Sprite> icon;
  Handle<Object> hint;
  Handle<Label> lbHint;
};

}  // namespace cw
