/*
 * Keeps the tree of objects, in which a parent, or the world for a root, owns each child.
 * Transforms are computed when asked for and marked stale down the tree on a change, while the
 * activity and UI flags are pushed down at once. Changes of activity go through RefreshActive,
 * which settles the flags and then lets the components run their callbacks. Destroy and
 * DestroyAfter only queue the object with the world; DestroyNow does the teardown.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/drawable.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/ui_root.h"
#include "engine/scene/world.h"

namespace cw {

Object& Object::Create(std::string name, Object* parent) {
  std::unique_ptr<Object> made(new Object(std::move(name)));
  Object& object = *made;
  if (parent != nullptr) {
    // The inherited flags must be right from the start, since no refresh runs here.
    object.parent = parent;
    object.layer = parent->layer;
    object.activeInHierarchy = parent->activeInHierarchy;
    object.inUI = parent->inUI;
  }
  object.Siblings().push_back(std::move(made));
  return object;
}

Object::~Object() = default;

void Object::Destroy() {
  if (std::exchange(doomed, true)) return;
  // The lowest double lies before any clock reading, so the object is due at once.
  World::Current().condemned.push_back({this, std::numeric_limits<double>::lowest()});
}

void Object::DestroyAfter(float seconds) {
  // The object isn't doomed in the meantime, so a later Destroy still queues it for an earlier
  // end.
  World::Current().condemned.push_back({this, Time::Now() + seconds});
}

void Object::DestroyNow() {
  if (dying) return;
  Visit(Search::All, [](Object& object) { object.dying = true; });
  // With dying set the whole tree turns inactive, so routines stop and OnDisable runs before any
  // OnDestroy.
  RefreshActive();
  for (Component* component : ComponentsOfTree()) {
    // Clearing the flag ensures that OnDestroy runs once, and only for a component that was
    // created.
    if (std::exchange(component->created, false)) component->OnDestroy();
  }
  Visit(Search::All, [](Object& object) {
    // Expiry waits until every OnDestroy has run, as those callbacks may still reach the tree
    // through handles.
    for (const auto& component : object.components) component->Expire();
    object.Expire();
  });
  // The graveyard takes ownership instead of freeing the tree here, so a caller further up the
  // stack, perhaps one of its own components, doesn't lose its memory midway.
  World::Current().graveyard.push_back(Detach());
}

bool Object::IsDoomed() const {
  return doomed || dying || (parent != nullptr && parent->IsDoomed());
}

void Object::KeepAcrossScenes() {
  // Only the root is marked, so the whole tree around this object is kept.
  if (parent != nullptr) return parent->KeepAcrossScenes();
  kept = true;
}

std::string Object::Path() const { return parent != nullptr ? parent->Path() + '/' + name : name; }

void Object::SetLayer(const std::string& value) {
  Visit(Search::All, [&value](Object& object) { object.layer = value; });
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) RefreshActive();
}

void Object::SetParent(Object* newParent, Keep keep) {
  if (newParent == parent || dying) return;
  // Such a move would make a cycle cut off from the roots, and the upward walks would never end.
  if (newParent != nullptr && newParent->IsWithin(*this)) {
    LogError("cannot put {} inside itself", Path());
    return;
  }
  // Read before Detach clears the parent, after which it could no longer be computed from the old
  // place.
  const Vec2 worldPosition = WorldPosition();
  auto self = Detach();
  parent = newParent;
  Siblings().push_back(std::move(self));
  InvalidateTransform();
  RefreshSpace();
  // Needs the new parent and a stale transform. Activity comes last because its callbacks may
  // change the tree again.
  if (keep == Keep::WorldPosition) SetWorldPosition(worldPosition);
  RefreshActive();
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.push_back(child.get());
  return snapshot;
}

Object* Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child with a matching name decides. For "a/b" with two children named "a", the
    // second is never searched, even if only it holds a "b".
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view descendantName) {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    // Depth first: a match deep under an earlier child comes before a later direct child.
    if (Object* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const Objects& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (dying) return;
  Objects& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  auto self = std::move(*from);
  siblings.erase(from);
  // The index counts places with this object already taken out: moving A to 1 in A, B, C gives B,
  // A, C.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

void Object::Visit(Search search, const std::function<void(Object&)>& visitor) {
  visitor(*this);
  for (const auto& child : children) {
    // The filter applies to children only; the object the visit starts from is visited even when
    // inactive.
    if (search == Search::All || child->activeSelf) child->Visit(search, visitor);
  }
}

void Object::SetLocalPosition(Vec2 value) {
  if (std::exchange(position, value) != value) InvalidateTransform();
}

void Object::SetLocalScale(Vec2 value) {
  if (std::exchange(scale, value) != value) InvalidateTransform();
}

void Object::SetRotation(float degrees) {
  if (std::exchange(rotation, degrees) != degrees) InvalidateTransform();
}

void Object::SetWorldPosition(Vec2 value) {
  // Brings the world point into the parent's space, where the local position is measured.
  SetLocalPosition(parent != nullptr ? parent->WorldTransform().Inverse().Apply(value) : value);
}

const Affine& Object::WorldTransform() const {
  // Computed on demand. Asking the parent refreshes every stale ancestor first, which keeps the
  // rule that a fresh object has fresh ancestors.
  if (std::exchange(transformIsStale, false)) {
    worldTransform = Affine::Pose(position, rotation, scale);
    if (parent != nullptr) worldTransform = parent->WorldTransform() * worldTransform;
  }
  return worldTransform;
}

Affine Object::PixelsToWorld() const {
  constexpr float kUnitsPerPixel = 1 / kPixelsPerFloorUnit;
  // A UI object's world units are design pixels already; on the floor 100 pixels make one unit.
  if (inUI) return WorldTransform();
  return WorldTransform() * Affine::Scaling({kUnitsPerPixel, kUnitsPerPixel});
}

Affine Object::PixelsToScreen() const {
  return (inUI ? UIRoot::ToScreen() : Camera::MainToScreen()) * PixelsToWorld();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  // The walk in draw order relies on these flags for its static casts, so they must match the real
  // type.
  component->roles = {.drawable = dynamic_cast<const Drawable*>(component.get()) != nullptr,
                      .collider = dynamic_cast<const Collider*>(component.get()) != nullptr,
                      .sortingGroup = dynamic_cast<const SortingGroup*>(component.get()) != nullptr,
                      .clip = dynamic_cast<const Clip*>(component.get()) != nullptr};
  roles |= component->roles;
  return *components.emplace_back(std::move(component));
}

void Object::Awaken(Component& component) {
  // Create comes first, since a component can't go live until it is created.
  component.Create();
  component.RefreshLive();
}

Object::Objects& Object::Siblings() const {
  return parent != nullptr ? parent->children : World::Current().roots;
}

std::unique_ptr<Object> Object::Detach() {
  Objects& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  // Only the link is cleared. The activity, space and transform still reflect the old parent until
  // the caller refreshes them.
  parent = nullptr;
  return self;
}

void Object::InvalidateTransform() {
  // A child is never fresher than its parent, so a stale object has only stale descendants.
  if (std::exchange(transformIsStale, true)) return;
  for (const auto& child : children) child->InvalidateTransform();
}

void Object::RefreshSpace() {
  inUI = isUIRoot || (parent != nullptr && parent->inUI);
  for (const auto& child : children) child->RefreshSpace();
}

void Object::RefreshActive() {
  // Every flag is settled before the first callback, which may change the tree again.
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) component->RefreshLive();
}

void Object::PropagateActive(std::vector<Component*>& affected) {
  const bool active = activeSelf && !dying && (parent == nullptr || parent->activeInHierarchy);
  // The parent's flag is stored before its children look at it. Where nothing changes, nothing
  // below can change either, so the walk stops.
  if (std::exchange(activeInHierarchy, active) == active) return;
  // Children are listed first, so their OnEnable and OnDisable run before their parent's.
  for (const auto& child : children) child->PropagateActive(affected);
  for (const auto& component : components) {
    // Routines stop here, before any OnDisable runs.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
}

std::vector<Component*> Object::ComponentsOfTree() {
  std::vector<Component*> all;
  Visit(Search::All, [&all](Object& object) {
    for (const auto& component : object.components) all.push_back(component.get());
  });
  return all;
}

}  // namespace cw
