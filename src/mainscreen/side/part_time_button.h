#pragma once

#include "engine/scene/component.h"

namespace cw {

class Label;

/// Opens an event's part-time hires, and counts down to the next ones when none is left.
class PartTimeButton : public Component {
 public:
  void RefreshState();

  void Bind(Binder& bind) override;

 private:
  void OnEnable() override { RefreshState(); }
  void OnUpdate() override;
  void OnClick();

  Handle<Label> labelRemainTime;
  Handle<Object> objRemainTime;
};

}  // namespace cw
