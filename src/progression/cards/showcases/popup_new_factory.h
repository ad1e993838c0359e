#pragma once

#include <memory>
#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;
class Sprite;
class StageData;

/// Announces a stage on the world map, with its cake and its multiplier, and lets the player in.
class PopupNewFactory : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupNewFactory";

  using popup_base_ui::Show;
  /// The multiplier reads `prevValue` first, and then changes to the stage's own.
  void Show(std::string_view cakeSpriteName, std::shared_ptr<StageData> stageData, int prevValue,
            Action closeWorldmap);
  void OnValueChangingAnimationFinished();
  void OnClickEnter();

  void Bind(Binder& bind) override;

 private:
  void ShowValue(int value);

  Handle<Label> valueLabel;
  Handle<Sprite> spriteCake;

  std::shared_ptr<StageData> currentStageData;
  Action worldmapOnClickClose;
};

}  // namespace cw
