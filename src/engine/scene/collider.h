#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

/// A box, by default the object's rectangle, that takes taps or makes trigger contacts.
class Collider : public Component {
 public:
  enum class Role {
    Tap,
    /// Waits for probes to enter it.
    Trigger,
    /// Enters triggers. Its path between two frames counts, so that it can miss none.
    Probe,
  };

  explicit Collider(Role role = Role::Tap) : role(role) {}

  Role Kind() const { return role; }
  /// In the object's design pixels.
  Rect Box() const;
  void SetBox(const Rect& value) { box = value; }
  /// Of two floor colliders under a tap, the one with the smaller z wins.
  float Z() const { return z; }
  void SetZ(float value) { z = value; }

  Rect WorldBounds() const;
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 point) const;

  /// Reads `role`, `z`, `hit-size` and `hit-offset`.
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Role role;
  std::optional<Rect> box;
  float z = 0;
};

/// The front-most UI tap collider under a screen point that is neither clipped nor transparent.
Collider* PickUI(Vec2 screenPoint);
/// The nearest floor tap collider under a screen point; of any layer when `layer` is empty.
Collider* PickFloor(Vec2 screenPoint, std::string_view layer = {});

}  // namespace cw
