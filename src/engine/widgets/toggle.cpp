/*
 * Keeps an on or off value, flipped by the button's click, and shows it through a mark and the
 * button's normal sprite.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"

namespace cw {

CW_COMPONENT(Toggle);
CW_ELEMENT(toggle, "Sprite Collider Button Toggle");

void Toggle::SetValue(bool on) {
  if (value == on) return;
  SetValueSilently(on);
  onChange.Emit();
}

void Toggle::SetValueSilently(bool on) {
  value = on;
  SetActive(mark, on);
  const std::string& picture = on ? onPicture : offPicture;
  if (!picture.empty()) Owner().GetOrAdd<Button>().SetNormalSprite(picture);
}

void Toggle::Bind(Binder& bind) {
  bind.Value("value", value);
  bind.Value("on-picture", onPicture);
  bind.Value("off-picture", offPicture);
  bind.OptionalRef("mark", mark);
  bind.Event("change", onChange);
}

void Toggle::OnCreate() {
  Owner().GetOrAdd<Button>().onClick.Connect(this, &Toggle::Flip);
  // `Bind` merely stores the value, so the mark and sprite are brought in line here, without an
  // event.
  SetValueSilently(value);
}

}  // namespace cw
