#pragma once

#include <utility>

#include "engine/anim/tween.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/binder.h"
#include "engine/scene/object.h"

namespace cw {

/// A tween of one property of its object, between `from` and `to`.
template <class Self, class Value>
class PropertyTween : public Tween {
 public:
  /// Tweens from the current value. An object has one tween of a kind: a running one is taken
  /// over, and its listeners are dropped.
  static Self& Begin(Object& object, float seconds, Value target, Ease curve = kDefaultEase,
                     Action onFinished = {}) {
    Self& self = object.GetOrAdd<Self>();
    PropertyTween& tween = self;
    tween.from = tween.Current();
    tween.to = target;
    tween.Launch(seconds, curve, std::move(onFinished));
    return self;
  }

  /// Also reads `from` and `to`; either defaults to the object's own value.
  void Bind(Binder& bind) override {
    Tween::Bind(bind);
    from = to = Current();
    bind.Value("from", from);
    bind.Value("to", to);
    if (IsPlaying()) Apply(0);
  }

  Value from{};
  Value to{};

 private:
  virtual Value Current() const = 0;
  virtual void SetCurrent(Value value) = 0;

  void Apply(float progress) final { SetCurrent(progress == 1 ? to : Lerp(from, to, progress)); }
};

class ScaleTween : public PropertyTween<ScaleTween, Vec2> {
  Vec2 Current() const override { return Owner().LocalScale(); }
  void SetCurrent(Vec2 value) override { Owner().SetLocalScale(value); }
};

/// Of the local position.
class PositionTween : public PropertyTween<PositionTween, Vec2> {
 public:
  /// Also reads `by`, which gives `to` as an offset.
  void Bind(Binder& bind) override;

 private:
  Vec2 Current() const override { return Owner().LocalPosition(); }
  void SetCurrent(Vec2 value) override { Owner().SetLocalPosition(value); }
};

class WorldPositionTween : public PropertyTween<WorldPositionTween, Vec2> {
  Vec2 Current() const override { return Owner().WorldPosition(); }
  void SetCurrent(Vec2 value) override { Owner().SetWorldPosition(value); }
};

/// In degrees, which are not wrapped: from 0 to 720 is two turns.
class RotationTween : public PropertyTween<RotationTween, float> {
  float Current() const override { return Owner().Rotation(); }
  void SetCurrent(float value) override { Owner().SetRotation(value); }
};

/// Of the object's alpha, which fades its whole subtree.
class AlphaTween : public PropertyTween<AlphaTween, float> {
  float Current() const override { return Owner().Alpha(); }
  void SetCurrent(float value) override;
};

/// Of the tint of the object's drawable.
class ColorTween : public PropertyTween<ColorTween, Color> {
  Color Current() const override;
  void SetCurrent(Color value) override;
};

}  // namespace cw
