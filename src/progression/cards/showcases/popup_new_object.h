#pragma once

#include <string_view>
#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class FactoryManagerSpine;
class Label;
class Sprite;
struct CardRow;

/// Introduces the cards that the player has just found for the first time, one to a tap.
class PopupNewObject : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Page/PopupNewObject";

  using popup_base_ui::Show;
  void Show(std::vector<const CardRow*> cards);
  /// Closes the showcase after the last card.
  void nextItem();
  void UpdateShow(const CardRow& info);
  void onClick_Next();

  void Bind(Binder& bind) override;

 private:
  void ShowWorkplace(const CardRow& info);

  /// Its tweens, confetti and sound start anew each time it appears.
  Handle<Object> Container;
  Handle<FactoryManagerSpine> figure;
  Handle<Sprite> spFrame;
  Handle<Sprite> spDisc;
  Handle<Label> LabelName;
  Handle<Label> LabelTier;
  Handle<Object> objWorkplace;
  Handle<Sprite> spMachine;
  Handle<Label> lbMachine;

  std::vector<const CardRow*> infoList;
};

}  // namespace cw
