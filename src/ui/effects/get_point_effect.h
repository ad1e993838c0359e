#pragma once

#include <string_view>

#include "engine/anim/ease.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Camera;
class Label;
class Sprite;
class Tween;

/// A label in the UI that rises and fades over a point of the floor: a sale's amount, or a sign of
/// a level or speed gained. Its owner pools it and moves it every frame.
class GetPointEffect : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Component/GetPointEffect";

  /// `colorCode` is markup such as "[FFFFFF]", or empty.
  void ShowCoinAmount(std::string_view amount, std::string_view coinImage,
                      std::string_view colorCode, Vec2 startPos, const Camera& gameCamera);
  void ShowLevelup(Vec2 startPos, const Camera& gameCamera);
  void ShowSpeedup(Vec2 startPos, const Camera& gameCamera);

  /// Call these two in this order, so that the label stays over its point while the camera pans.
  void UpdatePositions(const Camera& gameCamera);
  void UpdateMoving(float dt);
  /// Begins the fade. The template calls it when the rise is over.
  void StartBlending() { isBlendingStart = true; }

  void Reset();
  void PlayEffect(Vec2 startPos, const Camera& gameCamera);
  Vec2 startWorldPos() const { return _startWorldPos; }

  void Bind(Binder& bind) override;

  /// At the end of every showing, with the label inactive again.
  Signal<GetPointEffect&> OnEventEndEffect;
  /// After that, for this showing only: connect it after the `Show` call.
  Signal<GetPointEffect&> onShowingEnd;

 private:
  void ShowSign(std::string_view picture, std::string_view key, Color color, Color outline);
  void SetColors(Color color, Color outline);
  void EndShowing();

  Handle<Tween> TweenPos;
  Handle<Object> RootTrans;
  Handle<Object> WidgetAlpha;
  Handle<Label> LabelCount;
  Handle<Sprite> IconSprite;
  Handle<Sprite> SpriteUpgrade;
  Handle<Label> multiplierLabel;
  Ease easeType = Ease::Linear;

  float blendingTime = 0;
  bool isBlendingStart = false;
  Vec2 startPosition;
  Vec2 _startWorldPos;
};

}  // namespace cw
