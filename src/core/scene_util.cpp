/*
 * Gathers scene helpers that tolerate missing objects: creating and destroying children, running
 * coroutines, driving tweens, converting coordinates, finding touches and logging. Coroutines run
 * on one shared owner component, which must be set with `SetCoroutineOwner` and be live before
 * `StartCoroutine` is called. The owner is held by a handle in per-run state, so each use looks it
 * up again and checks for null.
 */
#include "core/scene_util.h"

#include <utility>
#include <vector>

#include "core/debug.h"
#include "engine/anim/tween.h"
#include "engine/base/per_run.h"
#include "engine/scene/camera.h"

namespace cw::Util {
namespace {

struct CoroutineOwner {
  Handle<Component> component;
};

Component* Owner() { return PerRun<CoroutineOwner>().component.Get(); }

/// `SetLayer` covers the subtree, but a machine's tap boxes must keep their own layer.
void SetLayerOfRoot(Object& root, const std::string& layer) {
  if (root.Layer() == layer) return;
  // All layers are noted before any is changed, since setting the root's layer would overwrite
  // those below it.
  std::vector<std::pair<Object*, std::string>> kept;
  root.Visit(Search::All, [&kept](Object& object) { kept.emplace_back(&object, object.Layer()); });
  // Relies on `Visit` reaching the root first.
  kept.front().second = layer;
  // Parents must come before their children here: each call covers a whole subtree, and the later
  // calls put the descendants' own layers back.
  for (const auto& [object, itsLayer] : kept) object->SetLayer(itsLayer);
}

}  // namespace

std::optional<std::string> GetResouresPrefab(std::string_view path) {
  if (!TemplateExists(path)) return std::nullopt;
  return std::string(path);
}

Object* AddChild(Object* parent, std::string_view path) {
  Object* child = cw::Instantiate(path, parent);
  // Without a parent the new object keeps the pose and layer of its template.
  if (child == nullptr || parent == nullptr) return child;
  child->SetLocalPosition({});
  child->SetRotation(0);
  SetLayerOfRoot(*child, parent->Layer());
  return child;
}

void Destroy(Object* obj) {
  if (obj == nullptr) return;
  // Detached first, so the parent no longer has the object among its children when it is
  // destroyed.
  obj->SetParent(nullptr, Keep::WorldPosition);
  obj->Destroy();
}

void SetCoroutineOwner(Component* owner) { PerRun<CoroutineOwner>().component = owner; }

RoutineHandle StartCoroutine(Routine routine) {
  // Without a live owner the routine is dropped, an error is logged and the caller gets a null
  // handle.
  if (Owner() != nullptr && Owner()->IsLive()) return Owner()->StartRoutine(std::move(routine));
  CW_DEBUG(LogError("cannot start coroutine!"));
  return nullptr;
}

void StopCoroutine(const RoutineHandle& routine) { Component::StopRoutine(routine); }

void StopAllCoroutines() {
  if (Owner() != nullptr) Owner()->StopAllRoutines();
}

void PlayTweener(Tween* tweener) {
  if (tweener != nullptr) tweener->Restart();
}

void PlayTweenerList(std::span<const Handle<Tween>> list) {
  // A handle whose tween is gone yields null, which `PlayTweener` skips, so the list may hold
  // stale entries.
  for (const Handle<Tween>& tweener : list) PlayTweener(tweener.Get());
}

void StopTweener(Tween* tweener) {
  if (tweener != nullptr) tweener->Stop();
}

void StopTweenerList(std::span<const Handle<Tween>> list) {
  for (const Handle<Tween>& tweener : list) StopTweener(tweener.Get());
}

// Inverts the same camera transform that `WorldToScreen` applies, so the two undo each other while
// the camera stays put.
Vec2 ScreenToWorld(Vec2 position) { return Camera::MainToScreen().Inverse().Apply(position); }
Vec2 WorldToScreen(Vec2 position) { return Camera::MainToScreen().Apply(position); }

std::optional<Touch> GetTouchByFingerId(int fingerId) {
  for (const Touch& touch : Input::Current().Touches()) {
    if (touch.fingerId == fingerId) return touch;
  }
  return std::nullopt;
}

void Log(std::initializer_list<FormatArg> values, const Object* context) {
  std::string line;
  for (const FormatArg& value : values) {
    // Comparing addresses, not values, finds the first element, so equal values still get their
    // separator: {1, 1} gives "1, 1".
    line.append(&value == values.begin() ? "" : ", ").append(value.ToString());
  }
  CW_DEBUG(Log(line, context != nullptr ? context->Path() : ""));
}

}  // namespace cw::Util
