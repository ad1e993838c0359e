/*
 * Edits a line of text while it has the focus, and shows it through a label, a hint and a caret. A
 * click gives the focus; from then on `OnUpdate` passes the typed keys to `Type`, whose edits go
 * through `SetText`, so that the limit and `onChange` hold for them too. `Show` brings the three
 * objects in line after a change of text or focus.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/data/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/pointer_event.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace cw {

CW_COMPONENT(TextField);
CW_ELEMENT(field, "Sprite Collider TextField");

namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::SetText(std::string_view value) {
  // Cut before it is compared, so that a key typed into a full field emits nothing.
  value = FirstCharacters(value, limit);
  if (text == value) return;
  text = value;
  Show();
  onChange.Emit();
}

void TextField::SetFocused(bool value) {
  focused = value;
  Show();
}

void TextField::Bind(Binder& bind) {
  bind.Ref("typed", label);
  bind.OptionalRef("hint", hint);
  bind.OptionalRef("caret", caret);
  bind.Value("limit", limit);
  bind.Event("change", onChange);
  bind.Event("submit", onSubmit);
}

void TextField::OnCreate() {
  // Typed brackets, such as "[-]", are to appear as they are and not act as codes.
  if (label) label->SetMarkup(false);
  Show();
}

void TextField::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEvent::Type::Click) SetFocused(true);
}

void TextField::OnUpdate() {
  if (!focused) return;
  const Input& input = Input::Current();
  Type(input.TypedText());
  const bool pressedElsewhere = std::ranges::any_of(input.Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !Owner().ScreenRect().Contains(touch.position);
  });
  if (pressedElsewhere) SetFocused(false);
  if (caret) caret->SetAlpha(std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

void TextField::Type(std::string_view keys) {
  // Once the focus is gone, by Enter or by a listener of `onChange`, the remaining keys are
  // dropped.
  while (focused && !keys.empty()) {
    const std::string_view key = FirstCharacters(keys, 1);
    keys.remove_prefix(key.size());
    if (key.front() == Input::kEnter) {
      // The focus goes first, so that a listener of `onSubmit` can give it back.
      SetFocused(false);
      onSubmit.Emit();
    } else if (key.front() == Input::kBackspace) {
      SetText(FirstCharacters(text, CountCharacters(text) - 1));
    } else {
      SetText(text + std::string(key));
    }
  }
}

void TextField::Show() {
  if (!label) return;
  label->SetText(text);
  if (hint) hint->SetAlpha(text.empty() && !focused ? 1 : 0);
  if (!caret) return;
  const Object& line = label->Owner();
  // Holds for a text that begins at the left edge of the label's rectangle.
  const Vec2 textEnd{line.LocalRect().min.x + label->PrintedSize().x, 0};
  caret->SetLocalPosition(line.LocalPosition() + textEnd);
  caret->SetAlpha(focused ? 1 : 0);
}

}  // namespace cw
