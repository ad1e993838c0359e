#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/picture.h"

namespace cw {

class Component;
class Object;
class Sprite;

/// The helpers that size pictures and read colours.
namespace UIHelper {

enum class HeroResizeAlign { CENTER, BOTTOM };

/// (1, 1) without a sprite.
Vec2 GetSpriteSize(const Sprite* sprite);
/// Shows the picture at the largest whole size of its shape that fits the box.
void SetSprite(Sprite* sprite, std::string_view spriteName, Vec2 orgWH);
/// Likewise, but an empty `dimension` keeps the size. A positive `maxScl` caps the enlargement,
/// and a `fixedSize` of 0 or more stands in for both sides of the picture.
void SetSprite(Sprite& sprite, PicturePtr picture, Vec2 dimension, float maxScl = -1,
               float fixedSize = -1, std::string_view nameForDebug = {});
/// The same, naming the picture in the error when it is missing.
void SetSprite(Sprite& sprite, PicturePtr picture, Vec2 dimension, std::string_view nameForDebug);

/// By exact name. An unknown one gives white and false.
bool ParseColor(std::string_view text, Color& color);
/// A name, or "r g b [a]" on the scale 0 to 1 or 0 to 255. White for anything else.
Color GetColor(std::string_view text);

/// The world bounds of the enabled sprites of a subtree.
Rect GetHeroBounds(Object& heroPanel);
/// Scales and moves a group of sprites into the box between two world positions.
void ResizeHeroProc(Object& heroPanel, Vec2 anchor_LeftTop, Vec2 anchor_RightBottom,
                    HeroResizeAlign align);
void ResizeHero(Object* heroPanel, Vec2 leftTop, Vec2 rightBottom,
                HeroResizeAlign align = HeroResizeAlign::CENTER);
/// Hides the group for a frame first, so that the two markers can find their places.
void ResizeHero(Component& host, Object* heroPanel, Object& leftTop, Object& rightBottom,
                HeroResizeAlign align = HeroResizeAlign::CENTER);
/// Moves the group into the box at a given scale.
void AlignHeroWithBounds(Object& heroPanel, Vec2 anchor_LeftTop, Vec2 anchor_RightBottom,
                         HeroResizeAlign align, float scl);
/// Scales a group of sprites to fit a world size.
void ResizeBuilding(Object& spriteObj, Vec2 dim);
float dimension_stretch_scale();

}  // namespace UIHelper
}  // namespace cw
