/*
 * Fills two public fields from the bindings: a position and an optional sprite reference.
 */
#include "ui/popup/popup_masking.h"

#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(PopupMasking);

void PopupMasking::Bind(Binder& bind) {
  bind.Value("mask-position", Position);
  bind.OptionalRef("mask", sprite);
}

}  // namespace cw
