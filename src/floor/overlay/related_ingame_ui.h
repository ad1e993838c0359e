#pragma once

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Label;

/// The board below the shop that lists the bonuses of the stage and of the card sets.
class RelatedIngameUI : public Component {
 public:
  /// Does nothing in an event game. A change of language calls it by itself.
  void redrawValue();
  /// The board hangs below that point of the UI.
  void UpdatePos(Vec2 pos);
  void onClick_Related();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Handle<Label> lbStat_Value_1;
  Handle<Label> lbRelated_Value_1;
  Handle<Label> lbRelated_Value_2;
  float drop = 0;
};

}  // namespace cw
