#pragma once

#include <functional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Sprite;

/// The small bar that fills while the press charges or a slot works.
class CooltimeUI : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Floor/CooltimeUI";

  /// Makes it a pooled bar, which `Hide` hands back.
  void Init(std::function<void(CooltimeUI&)> returnToPool);
  /// An empty `spriteName` shows no icon.
  void Show(Object& parent, std::string_view spriteName, float value);
  void Hide();

  /// The floor object that the bar stands over.
  Object* worldParent() const { return followed.Get(); }
  void SetParent(Object& parent);
  Vec2 Pos() const;
  void SetPos(Vec2 position);

  float GetValue() const;
  void SetValue(float value);
  void SetValue(int curVal, float maxVal) { SetValue(static_cast<float>(curVal) / maxVal); }

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> SpriteBar;
  Handle<Sprite> SpriteIcon;
  Handle<Object> followed;
  std::function<void(CooltimeUI&)> onEventReturnPool;
};

}  // namespace cw
