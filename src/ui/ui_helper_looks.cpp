/*
 * Fits sprites and groups of sprites into boxes, and turns text into colours. Fitting uses one
 * ratio for both axes, the smaller of the two sides' quotients, so a shape is never distorted. A
 * group goes through ResizeHeroProc, which resets and measures it, and then AlignHeroWithBounds,
 * which scales it, measures again and moves it. GetHeroBounds reads the group as it stands at that
 * moment, so the order of scaling, placing and measuring matters.
 */
#include "ui/ui_helper_looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/screen.h"
#include "engine/data/text.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"
#include "ui/ui_helper.h"

namespace cw::UIHelper {
namespace {

constexpr Vec2 kStretchReference{1280, 800};

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},
    {"white210", {0.823f, 0.823f, 0.823f}},
    {"black", kBlack},
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", Color::FromBytes(255, 235, 4)},
    {"darkyellow", Color::FromBytes(155, 135, 12)},
    {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
    {"purple", {0.76f, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"gray", {0.5f, 0.5f, 0.5f}},
    {"clear", {0, 0, 0, 0}},
};

// A 200 by 100 size in a 100 by 100 box gives min(0.5, 1) = 0.5. The group functions return early
// on empty bounds, so they never divide by a zero side here.
float ScaleToFit(Vec2 size, Vec2 box) { return std::min(box.x / size.x, box.y / size.y); }

// Joining two point rectangles lets the corners come in either order.
Rect BoxBetween(Vec2 a, Vec2 b) { return Rect{a, a}.Union({b, b}); }

// Takes handles because an object may be destroyed during the wait; if one is gone, the routine
// ends without moving anything.
Routine ResizeNextFrame(Handle<Object> heroPanel, Handle<Object> leftTop,
                        Handle<Object> rightBottom, HeroResizeAlign align) {
  co_await NextFrame();
  if (!heroPanel || !leftTop || !rightBottom) co_return;
  ResizeHeroProc(*heroPanel, leftTop->WorldPosition(), rightBottom->WorldPosition(), align);
}

}  // namespace

Vec2 GetSpriteSize(const Sprite* sprite) {
  return sprite != nullptr ? sprite->Owner().Size() : Vec2{1, 1};
}

void SetSprite(Sprite* sprite, std::string_view spriteName, Vec2 orgWH) {
  if (sprite == nullptr) return;
  sprite->SetPicture(spriteName);
  if (sprite->GetPicture()) SetSprite(*sprite, sprite->GetPicture(), orgWH);
}

void SetSprite(Sprite& sprite, PicturePtr picture, Vec2 dimension, float maxScl, float fixedSize,
               std::string_view nameForDebug) {
  if (!picture) return LogError("target sprite is null : {}", nameForDebug);
  // A picture of 200 by 100 in a 150 by 150 box gets min(0.75, 1.5) = 0.75 and becomes 150 by 75;
  // with a `maxScl` of 0.5 it becomes 100 by 50.
  const Vec2 base = fixedSize < 0 ? picture->Size() : Vec2{fixedSize, fixedSize};
  Vec2 size = sprite.Owner().Size();
  if (dimension.x > 0 && dimension.y > 0) {
    const float fit = ScaleToFit(base, dimension);
    const float scale = maxScl > 0 ? std::min(fit, maxScl) : fit;
    size = {std::trunc(base.x * scale), std::trunc(base.y * scale)};
  }
  // The picture is moved away here, so its size had to be read above. Without a box, the next line
  // writes back the size the owner had before the change.
  sprite.SetPicture(std::move(picture));
  sprite.Owner().SetSize(size);
}

void SetSprite(Sprite& sprite, PicturePtr picture, Vec2 dimension, std::string_view nameForDebug) {
  SetSprite(sprite, std::move(picture), dimension, -1, -1, nameForDebug);
}

bool ParseColor(std::string_view text, Color& color) {
  const auto* named =
      std::ranges::find(kNamedColors, text, &std::pair<std::string_view, Color>::first);
  const bool isKnown = named != std::end(kNamedColors);
  color = isKnown ? named->second : kWhite;
  return isKnown;
}

Color GetColor(std::string_view text) {
  if (Color named; ParseColor(text, named)) return named;
  const auto parts = Split(text, ' ');
  if (parts.size() < 3) return kWhite;
  std::array<float, 4> channels{1, 1, 1, 1};
  // Exactly four parts include alpha. With three, or with five and more, only the first three are
  // read and alpha stays 1.
  const std::span given(channels.data(), parts.size() == 4 ? 4 : 3);
  for (std::size_t i = 0; i < given.size(); ++i) {
    const auto number = ParseNumber<float>(parts[i]);
    if (!number) return kWhite;
    given[i] = *number;
  }
  // Whole numbers count as bytes once one exceeds 1: "255 0 0" becomes (1, 0, 0), while "1 1 1" is
  // already white. A given alpha is divided too, but a default one lies outside the span and stays
  // 1.
  if (text.find('.') == std::string_view::npos && std::ranges::max(given) > 1) {
    for (float& channel : given) channel /= 255;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

Rect GetHeroBounds(Object& heroPanel) {
  std::optional<Rect> bounds;
  for (const Sprite* sprite : heroPanel.GetAllInChildren<Sprite>(Search::All)) {
    if (!sprite->GetPicture() || !sprite->IsEnabled()) continue;
    const Rect own = sprite->Owner().PixelsToWorld().Apply(sprite->Owner().LocalRect());
    // The first sprite starts the bounds; starting from an empty rectangle would draw the world's
    // origin into them.
    bounds = bounds.value_or(own).Union(own);
  }
  return bounds.value_or(Rect{});
}

void ResizeHeroProc(Object& heroPanel, Vec2 anchor_LeftTop, Vec2 anchor_RightBottom,
                    HeroResizeAlign align) {
  const Rect box = BoxBetween(anchor_LeftTop, anchor_RightBottom);
  // Measuring at scale 1 keeps repeated calls from compounding. A group with nothing to measure
  // stays like this, at the centre of the box.
  heroPanel.SetLocalScale(1);
  heroPanel.SetWorldPosition(box.Center());
  const Rect bounds = GetHeroBounds(heroPanel);
  if (bounds.IsEmpty()) return;
  AlignHeroWithBounds(heroPanel, anchor_LeftTop, anchor_RightBottom, align,
                      ScaleToFit(bounds.Size(), box.Size()));
}

void ResizeHero(Object* heroPanel, Vec2 leftTop, Vec2 rightBottom, HeroResizeAlign align) {
  if (heroPanel != nullptr) ResizeHeroProc(*heroPanel, leftTop, rightBottom, align);
}

void ResizeHero(Component& host, Object* heroPanel, Object& leftTop, Object& rightBottom,
                HeroResizeAlign align) {
  if (heroPanel == nullptr) return;
  ApplyTransform(*heroPanel, {0, 0}, {0, 0});
  host.StartRoutine(ResizeNextFrame(heroPanel, &leftTop, &rightBottom, align));
}

// Expects the group to stand at the box's centre already, as ResizeHeroProc leaves it, because the
// shift is measured from the current position but added to that centre.
void AlignHeroWithBounds(Object& heroPanel, Vec2 anchor_LeftTop, Vec2 anchor_RightBottom,
                         HeroResizeAlign align, float scl) {
  const Rect box = BoxBetween(anchor_LeftTop, anchor_RightBottom);
  heroPanel.SetLocalScale(scl);
  const Rect bounds = GetHeroBounds(heroPanel);
  Vec2 shift = box.Center() - bounds.Center();
  // Only the height changes: the lower edges meet, and the group stays centred sideways.
  if (align == HeroResizeAlign::BOTTOM) shift.y = box.min.y - bounds.min.y;
  heroPanel.SetWorldPosition(box.Center() + shift);
}

void ResizeBuilding(Object& spriteObj, Vec2 dim) {
  const Rect bounds = GetHeroBounds(spriteObj);
  if (bounds.IsEmpty()) return;
  // The ratio multiplies the present scale, since the bounds already include it: bounds of 4 by 8
  // into 2 by 2 turn a scale of 0.5 into 0.125.
  spriteObj.SetLocalScale(spriteObj.LocalScale() * ScaleToFit(bounds.Size(), dim));
}

// The larger ratio wins: a 640 by 800 screen gives max(2, 1) = 2.
float dimension_stretch_scale() {
  const Vec2 screen = Screen::Current().Pixels();
  return std::max(kStretchReference.x / screen.x, kStretchReference.y / screen.y);
}

}  // namespace cw::UIHelper
