/*
 * Draws a cake as a row of sprites, of which only the first is given the cake's picture, and
 * passes OnEndAnimation on to the action stored by Init, if there is one.
 */
#include "floor/products/rail_object_item.h"

#include "engine/anim/animator.h"
#include "engine/data/truncate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(RailObjectItem);

void RailObjectItem::Bind(Binder& bind) {
  bind.Refs("Renderers", Renderers);
  bind.Ref("bounce", bounce);
  bind.Click("OnEndAnimation", &RailObjectItem::OnEndAnimation);
}

void RailObjectItem::Show(PicturePtr picture) {
  if (Renderers.empty()) return;
  Renderers.front()->SetPicture(std::move(picture));
  bounce->Play("Bounce");
}

void RailObjectItem::ChangeRenderes(std::string_view layer, int order) {
  for (const auto& sprite : Renderers) {
    sprite->SetSortingLayer(layer);
    sprite->SetSortingOrder(order++);
  }
}

void RailObjectItem::SortByHeight(float floorY) {
  // The sign is flipped so that a smaller y gives a greater depth; cakes whose heights differ by
  // less than a pixel can end up equal.
  const int depth = Truncate(-floorY * Object::kPixelsPerFloorUnit);
  for (const auto& sprite : Renderers) sprite->SetDepth(depth);
}

void RailObjectItem::OnEndAnimation() {
  if (onEventEndAnim) onEventEndAnim();
}

}  // namespace cw
