#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;
class Tween;

/// A message on a band across the screen, which goes away by itself.
class NoticeToastMessage : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Component/ToastMessage";
  static constexpr float removeTotalTime = 1.5f;

  /// A greater `depth` lies in front. `topText` and `spriteName` may be empty.
  void Show(float width, std::string_view text, int depth, std::string_view topText,
            std::string_view spriteName);
  void Hide();

  /// Reads `picture-height` and `picture-y`: the band's height and place when it has a picture.
  void Bind(Binder& bind) override;

  Signal<> onEventHideComplete;

 private:
  struct Band {
    float height = 0;
    float y = 0;
  };

  void OnUpdate() override;

  Handle<Object> SpriteBackground;
  Handle<Label> LabelText;
  Handle<Label> LabelTopText;
  Handle<Sprite> SpriteImage;
  Handle<Tween> Tweener;
  Band plainBand;
  Band pictureBand;
  float elapsedTime = 0;
};

}  // namespace cw
