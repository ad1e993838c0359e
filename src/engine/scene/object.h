#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

struct TemplateNode;

/// Which objects a search looks at.
enum class Search { Active, All };

/// What stays as it is when an object gets another parent.
enum class Keep { LocalPose, WorldPosition };

/// A node of the scene: a place, a rectangle, children and components.
///
/// Under a `UIRoot` local positions are design pixels; elsewhere they are floor units. Sizes are
/// design pixels everywhere. y points up.
class Object final : public Tracked {
 public:
  static constexpr float kPixelsPerFloorUnit = 100;

  /// An empty object, which takes its parent's layer. Without a parent it is a root of the scene.
  static Object& Create(std::string name, Object* parent = nullptr);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  /// At the end of the frame. Until then the object works as before.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Handles are empty on return; the memory lasts to the end of the frame.
  void DestroyNow();
  /// `Destroy` was called on this object or an ancestor.
  bool IsDoomed() const;
  /// Lets the root of this object survive scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the root down, joined by '/'.
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  const std::string& Layer() const { return layer; }
  /// Sets the layer of the whole subtree.
  void SetLayer(const std::string& value);

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  Object* Parent() const { return parent; }
  void SetParent(Object* newParent, Keep keep = Keep::LocalPose);
  /// A snapshot, safe to walk while the tree changes within the frame.
  std::vector<Object*> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Object& Child(int index) const { return *children.at(index); }
  /// A direct child, or one further down for a path such as "Grid/Label". Null when there is none.
  Object* FindChild(std::string_view path) const;
  Object* FindDescendant(std::string_view descendantName);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const Object& ancestor) const;
  /// Visits this object and its descendants, parents first. The tree must not change meanwhile.
  void Visit(Search search, const std::function<void(Object&)>& visitor);

  Vec2 LocalPosition() const { return position; }
  void SetLocalPosition(Vec2 value);
  Vec2 LocalScale() const { return scale; }
  /// A negative x mirrors the subtree.
  void SetLocalScale(Vec2 value);
  void SetLocalScale(float value) { SetLocalScale({value, value}); }
  /// Degrees, counter-clockwise.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees);
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 value);
  const Affine& WorldTransform() const;

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { size = value; }
  /// Where the origin lies in the rectangle: (0, 0) is its bottom left corner, (1, 1) its top
  /// right.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { pivot = value; }
  Rect LocalRect() const { return {-size * pivot, size - size * pivot}; }

  /// Multiplies downwards. At 0 the subtree is neither drawn nor tapped.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  bool IsInUI() const { return inUI; }
  /// From the object's design pixels to the world, and to the screen under its camera.
  Affine PixelsToWorld() const;
  Affine PixelsToScreen() const;
  Vec2 ScreenPosition() const { return PixelsToScreen().origin; }
  Rect ScreenRect() const { return PixelsToScreen().Apply(LocalRect()); }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    Awaken(component);
    return component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  /// The roles of all its components together.
  const ComponentRoles& Roles() const { return roles; }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found != nullptr ? *found : Add<T>();
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }

  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    for (const Object* object = this; object != nullptr; object = object->parent) {
      if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  /// On this object or a descendant, parents first.
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children) {
      if (search == Search::Active && !child->activeSelf) continue;
      if (T* found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) {
    std::vector<T*> found;
    Visit(search, [&found](Object& object) {
      for (T* match : object.GetAll<T>()) found.push_back(match);
    });
    return found;
  }

 private:
  friend class Binder;
  friend class TemplateBuilder;
  friend class UIRoot;
  friend class World;
  using Objects = std::vector<std::unique_ptr<Object>>;

  /// An operation that a component offers to the `click="..."` attributes beneath it.
  struct Handler {
    std::string name;
    std::function<void(Signal<>&)> connect;
  };

  explicit Object(std::string name) : name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  static void Awaken(Component& component);
  Objects& Siblings() const;
  std::unique_ptr<Object> Detach();
  void InvalidateTransform();
  void RefreshSpace();
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  std::vector<Component*> ComponentsOfTree();

  // What a walk of the scene reads comes first, on as few of the memory's lines as it can be.
  Objects children;
  std::vector<std::unique_ptr<Component>> components;
  ComponentRoles roles;
  float alpha = 1;
  bool activeInHierarchy = true;
  bool inUI = false;
  mutable bool transformIsStale = true;
  bool activeSelf = true;
  mutable Affine worldTransform;
  Object* parent = nullptr;

  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  bool isUIRoot = false;
  bool kept = false;
  bool doomed = false;
  bool dying = false;

  std::string name;
  std::string tag;
  std::string layer = "Default";

  std::shared_ptr<const TemplateNode> source;
  std::string ref;
  std::vector<Handler> handlers;
};

/// Shows or hides an object, or the object of a component. An empty handle is ignored.
inline void SetActive(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const Handle<T>& component, bool active) {
  if (component) component->Owner().SetActive(active);
}

}  // namespace cw
