/*
 * Collects the screen rectangles of enabled drawables and colliders under an object, and joins
 * them into one on request. An object that has both is listed twice, which does not alter the
 * bounds.
 */
#include "ui/drawn_parts.h"

#include "engine/scene/collider.h"
#include "engine/scene/drawable.h"
#include "engine/scene/object.h"

namespace cw {
namespace {

void AddShown(std::vector<Rect>& parts, const Object& object) {
  if (!object.IsActiveInHierarchy()) return;
  const Rect rect = object.ScreenRect();
  if (!rect.IsEmpty()) parts.push_back(rect);
}

}  // namespace

std::vector<Rect> DrawnParts(Object& root) {
  std::vector<Rect> parts;
  for (const Drawable* drawable : root.GetAllInChildren<Drawable>()) {
    if (drawable->IsEnabled()) AddShown(parts, drawable->Owner());
  }
  for (const Collider* collider : root.GetAllInChildren<Collider>()) {
    if (collider->IsEnabled()) AddShown(parts, collider->Owner());
  }
  return parts;
}

std::optional<Rect> DrawnBounds(Object& root) {
  std::optional<Rect> bounds;
  // The first part is joined with itself, so no empty starting rectangle can stretch the result.
  for (const Rect& part : DrawnParts(root)) bounds = bounds.value_or(part).Union(part);
  return bounds;
}

}  // namespace cw
