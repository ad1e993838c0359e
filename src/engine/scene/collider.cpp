/*
 * Works out a collider's box in object, world and screen space, and finds the tap collider under a
 * screen point. Triggers and probes enrol in Contacts while live; tap colliders stay out of it and
 * are found by walking the scene in draw order at each pick.
 */
#include "engine/scene/collider.h"

#include "engine/scene/contacts.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(Collider);
CW_ELEMENT(collider, "Collider");

Rect Collider::Box() const { return box ? *box : Owner().LocalRect(); }
Rect Collider::WorldBounds() const { return Owner().PixelsToWorld().Apply(Box()); }
Rect Collider::ScreenBounds() const { return Owner().PixelsToScreen().Apply(Box()); }

bool Collider::ContainsScreenPoint(Vec2 point) const {
  const Affine toScreen = Owner().PixelsToScreen();
  // An object scaled to zero on an axis has no inverse transform, so it can't be hit.
  return toScreen.Determinant() != 0 && Box().Contains(toScreen.Inverse().Apply(point));
}

void Collider::Bind(Binder& bind) {
  bind.Enum("role", role, {{"tap", Role::Tap}, {"trigger", Role::Trigger}, {"probe", Role::Probe}});
  bind.Value("z", z);
  Vec2 size = Owner().Size();
  Vec2 offset;
  const bool hasSize = bind.Value("hit-size", size);
  // Either attribute alone replaces the default box; a missing hit-size leaves the object's own
  // size.
  if (bind.Value("hit-offset", offset) || hasSize) {
    box = Rect::Around(Owner().LocalRect().Center() + offset, size);
  }
}

void Collider::OnEnable() {
  if (role != Role::Tap) Contacts::Current().Add(*this);
}

void Collider::OnDisable() {
  if (role != Role::Tap) Contacts::Current().Remove(*this);
}

namespace {

bool IsHit(const Placed<Collider>& placed, Vec2 point) {
  return placed.component->Kind() == Collider::Role::Tap && placed.state.clip.Contains(point) &&
         placed.component->ContainsScreenPoint(point);
}

}  // namespace

Collider* PickUI(Vec2 screenPoint) {
  Collider* front = nullptr;
  for (const auto& placed : CollectColliders()) {
    // Colliders come back to front, so the last hit is the front-most.
    if (placed.component->Owner().IsInUI() && IsHit(placed, screenPoint)) front = placed.component;
  }
  return front;
}

Collider* PickFloor(Vec2 screenPoint, std::string_view layer) {
  Collider* nearest = nullptr;
  for (const auto& placed : CollectColliders()) {
    const Object& object = placed.component->Owner();
    if (object.IsInUI() || (!layer.empty() && object.Layer() != layer)) continue;
    if (!IsHit(placed, screenPoint)) continue;
    // On equal z the later one in draw order wins: of hits with z 2, 1 and 1, the third is
    // returned.
    if (nearest == nullptr || placed.component->Z() <= nearest->Z()) nearest = placed.component;
  }
  return nearest;
}

}  // namespace cw
