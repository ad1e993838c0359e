#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace cw {

class CardData;
class Label;
class ProgressBar;

/// A card's level, and its copies on the way to the next one. Its parts are the pieces
/// `<card-level>` and `<card-copies>`.
class CardGaugeUI : public Component {
 public:
  /// How full the bar is. It is full when nothing is needed.
  static float Share(int copies, int needed);

  /// Null for a card that is not owned. A card at its top level reads "MAX" on a full bar, however
  /// many copies it holds, and has no level-up mark.
  void setData(const CardData* data);
  /// Changes the count's text alone.
  void ShowCount(int copies, int needed);
  ProgressBar& Bar() const { return *gauge; }

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void ShowTopLevel();

  Handle<Label> lbLevel;
  Handle<Label> lbValue;
  Handle<Object> objArrow;
  Handle<ProgressBar> gauge;
  Color shortColor;
};

}  // namespace cw
