#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Label;

/// Announces a new multiplier over a line. The floor stays dimmed for as long as it shows.
class MachineMultiple : public Component {
 public:
  void Show(Object& parent, std::string_view multiValue, Action onEnd);
  void UpdatePosition();
  /// The template calls it at the end of the show.
  void EndTween();

  void Bind(Binder& bind) override;

 private:
  void OnLateUpdate() override { UpdatePosition(); }

  Handle<Label> LabelMultiple;
  Handle<Object> worldParent;
  Action onEventEndTween;
};

}  // namespace cw
