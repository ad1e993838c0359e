#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/data/format.h"
#include "engine/input/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace cw {
class Tween;
}

namespace cw::Util {

using cw::Instantiate;

/// The path, if a template lies there.
std::optional<std::string> GetResouresPrefab(std::string_view path);

/// An upright instance at the parent's position. Its root takes the parent's layer.
Object* AddChild(Object* parent, std::string_view path);

template <class T>
T* AddChild(Object* parent, std::string_view path) {
  Object* child = AddChild(parent, path);
  return child != nullptr ? child->Get<T>() : nullptr;
}

template <class T>
T* Instantiate(std::string_view path, Vec2 position, float rotation) {
  Object* instance = cw::Instantiate(path);
  if (instance == nullptr) return nullptr;
  instance->SetWorldPosition(position);
  instance->SetRotation(rotation);
  return instance->Get<T>();
}

/// Detaches the object first, so that its parent no longer counts it in this frame.
void Destroy(Object* obj);

/// Names the component that runs the routines of code that has none: the game's root.
void SetCoroutineOwner(Component* owner);
RoutineHandle StartCoroutine(Routine routine);
void StopCoroutine(const RoutineHandle& routine);
void StopAllCoroutines();

/// Plays forward from the beginning.
void PlayTweener(Tween* tweener);
void PlayTweenerList(std::span<const Handle<Tween>> list);
void StopTweener(Tween* tweener);
void StopTweenerList(std::span<const Handle<Tween>> list);

/// Through the floor's camera.
Vec2 ScreenToWorld(Vec2 position);
Vec2 WorldToScreen(Vec2 position);

std::optional<Touch> GetTouchByFingerId(int fingerId);

/// One line, with the values joined by ", ".
void Log(std::initializer_list<FormatArg> values, const Object* context = nullptr);
/// There is no report service; errors go to the log where they happen.
inline void SendErrorReport(std::string_view /*msg*/) {}

}  // namespace cw::Util
