#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace cw {

class Label;

/// One line of typed text. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
class TextField : public Component {
 public:
  const std::string& Text() const { return text; }
  /// Cut to the field's limit. Emits `onChange` if the text is another than before.
  void SetText(std::string_view value);
  bool IsFocused() const { return focused; }
  void SetFocused(bool value);

  void Bind(Binder& bind) override;
  void OnPointer(const PointerEvent& event) override;

  Signal<> onChange;
  Signal<> onSubmit;

 private:
  void OnCreate() override;
  void OnDisable() override { SetFocused(false); }
  void OnUpdate() override;

  void Type(std::string_view keys);
  void Show();

  std::string text;
  /// In characters.
  int limit = 64;
  bool focused = false;
  Handle<Label> label;
  Handle<Object> hint;
  Handle<Object> caret;
};

}  // namespace cw
