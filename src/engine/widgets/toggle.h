#pragma once

#include <string>

#include "engine/scene/component.h"

namespace cw {

/// A check box or switch that the object's `Button` flips.
class Toggle : public Component {
 public:
  bool Value() const { return value; }
  /// Emits `onChange` if the value is another than before.
  void SetValue(bool on);
  /// For showing a stored state without acting on it.
  void SetValueSilently(bool on);

  void Bind(Binder& bind) override;

  Signal<> onChange;

 private:
  void OnCreate() override;
  void Flip() { SetValue(!value); }

  bool value = false;
  Handle<Object> mark;
  std::string onPicture;
  std::string offPicture;
};

}  // namespace cw
