#pragma once

#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;
struct StageCollectionRow;

/// One cake of the collection. A cake of the main game pays its gems at the first tap.
class CakeCollection : public Component {
 public:
  /// `order` counts from 1. Without a row the cell hides. `cb` hears of every change.
  void setCake(int type, int order, Action cb = nullptr);
  /// Collected, and not yet seen.
  bool isCakeView() const;
  /// Marks the cake as seen. Its red dot stays until it is hidden.
  void setCakeView();
  void HideRedDot();
  bool isCakeReward() const;
  void onClick_Cake();

  void Bind(Binder& bind) override;

 private:
  void Draw();
  void PayGems();

  Handle<Sprite> spCake;
  Handle<Label> lbText;
  Handle<Object> redDot;
  Handle<Object> objGem;
  Handle<Label> lbGem;

  const StageCollectionRow* row = nullptr;
  int group = 0;
  int number = 0;
  Action onChanged;
};

/// Flies a collection's reward to the HUD. Whatever the currency, it goes to the gems.
void FlyCollectionReward(const Object& from, int itemIdx);

}  // namespace cw
