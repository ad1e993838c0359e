#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Button;
class Label;
class Sprite;

/// One bakery on the world map: stamped once cleared, flagged while it is being played, greyed
/// while it lies ahead. Only the stage being played answers a tap.
class ItemWorldmapStage : public Component {
 public:
  /// The stage id, which is also the item's name.
  int StageIdx() const;
  void Init(Action onClickClose);
  /// `index` counts the stages from 1; `spriteName` is the stage's finished cake.
  void Show(int index, std::string_view spriteName, bool isCleared, bool isProcessing);
  /// Lets the player into a stage not yet started, or back to the one being played.
  void OnClickCurrentStage();

  bool IsCleared() const;
  bool IsProcessing() const;
  bool IsTappable() const;

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> SpriteMainImage;
  Handle<Label> LabelIndex;
  Handle<Sprite> SpriteCake;
  Handle<Button> BoxCollider;
  Handle<Object> currentStageSign;
  Handle<Object> clearStageStamp;
  Handle<Object> disableSign;

  mutable int stageIdx = -1;
  std::string stageCakeName;
  Action onClickClose;
};

}  // namespace cw
