#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace cw {

class Label;
class PositionTween;
class Tween;

/// The seconds that a tap has saved, floating up from the object it is put under. It
/// deactivates itself when it has faded.
class addSpeedObj : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Component/addSpeedObj";

  /// Call it once the label is under its object, on the floor or in the UI.
  void Show(float value);
  /// Called with the label's object whenever that is deactivated or destroyed while active.
  void setCallback(std::function<void(Object&)> callback) { finishCallback = std::move(callback); }

  void Bind(Binder& bind) override;

 private:
  void OnDisable() override;
  void OnFaded();

  Handle<Label> mValue;
  Handle<Tween> fade;
  Handle<PositionTween> rise;
  /// In design pixels.
  float riseHeight = 60;
  std::function<void(Object&)> finishCallback;
};

}  // namespace cw
