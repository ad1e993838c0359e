#pragma once

#include "engine/base/handle.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// The marker on the pass's bar that tells what value a step needs.
class ItemPointPassCount : public Component {
 public:
  void setPoint(const BigInt& point);
  void setPointCheck(bool reached);

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> spBG;
  Handle<Label> lbPoint;
};

}  // namespace cw
