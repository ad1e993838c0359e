#pragma once

#include "engine/scene/component.h"
#include "ui/second_ticker.h"

namespace cw {

class Label;

/// Opens the bingo machine. It is locked until its stage, and has a red dot while a ticket can be
/// had for ad coins.
class SpinBingoButton : public Component {
 public:
  /// After the current record was loaded or switched.
  void Init();
  void UpdateBingoSpinButton();

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  void OnClick();

  Handle<Object> lockBingoSpinSprite;
  Handle<Label> showOpenStageLabel;
  Handle<Object> redDotIndicator;
  Handle<Object> objTutoArrow;

  SecondTicker ticker;
};

}  // namespace cw
