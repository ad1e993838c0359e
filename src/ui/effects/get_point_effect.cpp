/*
 * Runs one showing at a time of a label pinned to a point of the floor. A Show call resets the
 * parts, fills in its own and starts the effect; then the owner's frames project the point and
 * move the label. The label keeps rising until StartBlending lets the fade run down, after which
 * it is deactivated and its listeners are told. Optional parts that the template lacks are
 * skipped.
 */
#include "ui/effects/get_point_effect.h"

#include <utility>

#include "core/color_value.h"
#include "core/const_string.h"
#include "engine/anim/tween.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/ptween.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

constexpr float kFadeSeconds = 0.4f;
/// Keeps the two signs apart when one upgrade earns both.
constexpr Vec2 kLevelupOffset{0, -1};

}  // namespace

CW_COMPONENT(GetPointEffect);

void GetPointEffect::Bind(Binder& bind) {
  bind.Ref("RootTrans", RootTrans);
  bind.OptionalRef("TweenPos", TweenPos);
  bind.OptionalRef("WidgetAlpha", WidgetAlpha);
  bind.OptionalRef("LabelCount", LabelCount);
  bind.OptionalRef("IconSprite", IconSprite);
  bind.OptionalRef("SpriteUpgrade", SpriteUpgrade);
  bind.OptionalRef("multiplierLabel", multiplierLabel);
  BindEase(bind, "fade-ease", easeType);
  bind.Click("StartBlending", &GetPointEffect::StartBlending);
}

void GetPointEffect::ShowCoinAmount(std::string_view amount, std::string_view coinImage,
                                    std::string_view colorCode, Vec2 startPos,
                                    const Camera& gameCamera) {
  // Has to come first, as it hides the icon that the next line shows and undoes the colours of an
  // earlier sign.
  Reset();
  SetActive(IconSprite, true);
  if (IconSprite) IconSprite->SetPicture(coinImage);
  UIHelper::SetText(LabelCount, fmt::format("{}{}", colorCode, amount));
  PlayEffect(startPos, gameCamera);
}

void GetPointEffect::ShowLevelup(Vec2 startPos, const Camera& gameCamera) {
  ShowSign("Sign_Upgrade", ConstString::StrFxLevelup, ColorValue::LevelupLabelColor,
           ColorValue::LevelupLabelOutlineColor);
  PlayEffect(startPos + kLevelupOffset, gameCamera);
}

void GetPointEffect::ShowSpeedup(Vec2 startPos, const Camera& gameCamera) {
  ShowSign("Sign_Upgrade2", ConstString::StrFxSpeedup, ColorValue::SpeedupLabelColor,
           ColorValue::SpeedupLabelOutlineColor);
  PlayEffect(startPos, gameCamera);
}

void GetPointEffect::UpdatePositions(const Camera& gameCamera) {
  // Goes from the floor through the game camera to the screen, and from there into the UI's space.
  startPosition = UIRoot::ScreenToWorld(gameCamera.WorldToScreen(_startWorldPos));
}

void GetPointEffect::UpdateMoving(float dt) {
  Owner().SetWorldPosition(startPosition);
  // The rise gathers on RootTrans, one local unit a second, while the owner is set to the
  // projected point each time. So a panning camera does not undo it.
  RootTrans->SetLocalPosition(RootTrans->LocalPosition() + Vec2{0, dt});
  // Until the fade begins the label rises at full alpha, with no time limit of its own.
  if (!isBlendingStart) return;
  blendingTime -= dt;
  if (blendingTime <= 0) return EndShowing();
  // Runs from 1 down to 0: with linear easing and 0.1 of the 0.4 seconds left, the alpha is 0.25.
  if (WidgetAlpha) WidgetAlpha->SetAlpha(PTween::Lerp(0, 1, blendingTime / kFadeSeconds, easeType));
}

void GetPointEffect::Reset() {
  SetActive(IconSprite, false);
  SetActive(SpriteUpgrade, false);
  SetActive(multiplierLabel, false);
  SetColors(kWhite, kBlack);
  // Listeners of a showing that is cut short by a new one are dropped without being told.
  onShowingEnd.Clear();
}

void GetPointEffect::PlayEffect(Vec2 startPos, const Camera& gameCamera) {
  RootTrans->SetLocalPosition({0, 0});
  isBlendingStart = false;
  // Refilled for each showing, since a pooled label comes back with its fade used up.
  blendingTime = kFadeSeconds;
  if (WidgetAlpha) WidgetAlpha->SetAlpha(1);
  if (TweenPos) TweenPos->Restart();
  _startWorldPos = startPos;
  UpdatePositions(gameCamera);
  // Placed before it is activated, so it does not appear for a moment where its last showing
  // ended.
  Owner().SetWorldPosition(startPosition);
  Owner().SetActive(true);
}

void GetPointEffect::ShowSign(std::string_view picture, std::string_view key, Color color,
                              Color outline) {
  Reset();
  SetActive(SpriteUpgrade, true);
  if (SpriteUpgrade) SpriteUpgrade->SetPicture(picture);
  // Signs set a text key, whereas coin amounts are given as finished text.
  if (LabelCount) LabelCount->SetKey(key);
  SetColors(color, outline);
}

void GetPointEffect::SetColors(Color color, Color outline) {
  if (!LabelCount) return;
  LabelCount->SetTint(color);
  LabelCount->SetOutlineColor(outline);
}

void GetPointEffect::EndShowing() {
  // Tidied up before anyone is told, since a listener may take the label for its next showing.
  const auto lastListeners = std::move(onShowingEnd);
  isBlendingStart = false;
  Owner().SetActive(false);
  // Also empties onShowingEnd before the signals go out, so a listener connected for a new showing
  // during them is kept.
  Reset();
  OnEventEndEffect.Emit(*this);
  // Sent from the local copy, which a Show call made by the listeners above cannot clear.
  lastListeners.Emit(*this);
}

}  // namespace cw
