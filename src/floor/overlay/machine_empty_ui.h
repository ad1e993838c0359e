#pragma once

#include "engine/base/handle.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// The price tag of a closed line, 232×96. It takes no taps: the line's collider lies beneath it,
/// and follows it while the HUD holds it up.
class MachineEmptyUI : public Component {
 public:
  void CreateObject(const BigInt& openPrice);
  void UpdateButton(const BigInt& gold);
  void DestroyObject();

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> SpriteBG;
  Handle<Label> LabelPrice;
  BigInt price;
};

}  // namespace cw
