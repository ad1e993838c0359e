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

  /// Null for a card that is not owned.
  void setData(const CardData* data);
  /// Changes the count's text alone.
  void ShowCount(int copies, int needed);
  /// A full bar that says the card has no further level, for however many copies it holds.
  void ShowTopLevel();
  ProgressBar& Bar() const { return *gauge; }

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Handle<Label> lbLevel;
  Handle<Label> lbValue;
  Handle<Object> objArrow;
  Handle<ProgressBar> gauge;
  Color shortColor;
};

}  // namespace cw
