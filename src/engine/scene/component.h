#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"

namespace cw {

class Binder;
class Collider;
class Object;
struct PointerEvent;

/// What the walks of the scene ask of a component, found once as it is attached rather than with
/// a cast of every component in every frame.
struct ComponentRoles {
  bool drawable = false;
  bool collider = false;
  bool sortingGroup = false;
  bool clip = false;

  ComponentRoles& operator|=(const ComponentRoles& other) {
    drawable = drawable || other.drawable;
    collider = collider || other.collider;
    sortingGroup = sortingGroup || other.sortingGroup;
    clip = clip || other.clip;
    return *this;
  }
};

/// One behaviour of an `Object`.
///
/// Life cycle: `Bind` (from a template only), `OnCreate` and `OnEnable` run inside the call that
/// makes the component; `OnStart` runs before its first `OnUpdate`. `OnCreate` and `OnDestroy` run
/// once each, active or not, and the children's `OnCreate` precedes their parent's.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The object that carries this component.
  Object& Owner() const { return *owner; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsLive() const { return live; }
  const ComponentRoles& Roles() const { return roles; }

  /// Runs `routine` up to its first pause. It stops when the object becomes inactive, and does not
  /// start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  /// Runs `action` after a while of scaled time, on the same terms as a routine.
  RoutineHandle After(float seconds, Action action);
  static void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

  /// Names the attributes, references and handlers that the component takes from its template.
  virtual void Bind(Binder& /*bind*/) {}
  virtual void OnPointer(const PointerEvent& /*event*/) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  /// Reaches the objects of both the probe and the trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}

 private:
  friend class Binder;
  friend class Contacts;
  friend class Object;
  friend class TemplateBuilder;
  friend class World;

  /// Whether the component is on one of the world's per-frame lists.
  struct Subscription {
    bool wanted = true;
    bool listed = false;
  };

  // A component that does not override these leaves the list at its first call, and costs nothing.
  virtual void OnUpdate() { update.wanted = false; }
  virtual void OnLateUpdate() { lateUpdate.wanted = false; }

  void Create();
  void RefreshLive();

  // What a walk of the scene reads comes first.
  Object* owner = nullptr;
  ComponentRoles roles;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool live = false;
  Subscription update;
  Subscription lateUpdate;
  std::string ref;
  std::vector<RoutineHandle> routines;
};

}  // namespace cw
