#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace cw {

class Sprite;

/// An icon that flies from where something was earned to its counter, on a curve of its own, and
/// bursts there. Positions and the range are in the UI's world units.
class TweenObjectCurrency : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Component/TweenObjectCurrency";
  static constexpr float minTotalMoveTime = 0.6f;
  static constexpr float maxTotalMoveTime = 1.0f;

  void ShowSprtieObject(std::string_view spriteName, Vec2 start, Vec2 target, float range);
  void ShowSprtieObject(std::string_view spriteName, Vec2 size, Vec2 start, Vec2 target,
                        float range);
  void ShowTextureObject(PicturePtr picture, Vec2 start, Vec2 target, float range);
  /// Flies the object as it is. The path first dips by up to `range`, and swerves as far.
  void Move(Vec2 start, Vec2 target, float range);
  Vec2 GetMovePos(float currentTime, float totalTime, bool& complete) const;

  void Bind(Binder& bind) override;

  /// At each arrival, with the object inactive again.
  Signal<> onEventEndMove;

 private:
  void OnUpdate() override;
  void Arrive();

  Handle<Sprite> icon;
  Vec2 startPosition;
  Vec2 bezierPosition;
  Vec2 targetPosition;
  float moveTimer = 0;
  float totalMoveTime = 0.5f;
  bool isFlying = false;
};

}  // namespace cw
