#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace cw {

class Label;
class Tween;

/// The seconds that a tap has saved, floating up from the floor object it is put under. It
/// deactivates itself when it has faded.
class addSpeedObj : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Component/addSpeedObj";

  void Show(float value);
  /// Called with the label's object whenever that is deactivated or destroyed while active.
  void setCallback(std::function<void(Object&)> callback) { finishCallback = std::move(callback); }

  void Bind(Binder& bind) override;

 private:
  void OnDisable() override;
  void OnFaded();

  Handle<Label> mValue;
  Handle<Tween> fade;
  Handle<Tween> rise;
  std::function<void(Object&)> finishCallback;
};

}  // namespace cw
