/*
 * Draws the object's sprite a second time, shifted and darkened, at one depth less than the sprite
 * itself.
 */
#include "ui/effects/sprite_shadow.h"

#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {
namespace {

constexpr Vec2 kOffset{4, -6};
constexpr float kDarkness = 0.25f;

}  // namespace

CW_COMPONENT(SpriteShadow);

void SpriteShadow::Draw(Canvas& canvas, const DrawState& state) {
  auto* sprite = Owner().Get<Sprite>();
  if (sprite == nullptr || !sprite->IsEnabled()) return;
  const Color tint = sprite->Tint();
  // The sprite's own tint is borrowed for this draw and put back after it. A tint alpha of 0.8
  // gives a shadow alpha of 0.2.
  sprite->SetTint(kBlack.WithAlpha(tint.a * kDarkness));
  sprite->Draw(canvas, {Affine::Translation(kOffset) * state.toScreen, state.alpha, state.clip});
  sprite->SetTint(tint);
}

void SpriteShadow::OnStart() {
  if (const auto* sprite = Owner().Get<Sprite>()) SetDepth(sprite->Depth() - 1);
}

}  // namespace cw
