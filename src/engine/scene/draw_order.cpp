#include "engine/scene/draw_order.h"

#include <algorithm>
#include <array>
#include <compare>
#include <concepts>

#include "engine/scene/collider.h"
#include "engine/scene/world.h"

namespace cw {
namespace {

struct SortKey {
  bool inUI = false;
  int layer = 0;
  int order = 0;
  int groupDepth = 0;
  int depth = 0;

  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the comparison with 0 it writes.
  auto operator<=>(const SortKey&) const = default;
};

SortKey Refine(SortKey key, const Sorting& place) {
  if (place.HasLayer()) key.layer = place.LayerRank();
  if (place.HasOrder()) key.order = place.Order();
  return key;
}

/// Whether the walk collects a component of these roles.
template <class T>
bool IsCollected(const ComponentRoles& roles) {
  if constexpr (std::same_as<T, Drawable>) {
    return roles.drawable;
  } else {
    return roles.collider;
  }
}

template <class T>
class Collector {
 public:
  std::vector<Placed<T>> Collect() {
    for (const Object* root : World::Current().Roots()) Walk(*root, {}, {});
    // The keys alone are sorted, each with its place in the walk, which breaks ties as the order
    // of the tree does.
    std::ranges::sort(order, [](const Ranked& a, const Ranked& b) {
      const auto sign = a.key <=> b.key;
      return sign != 0 ? sign < 0 : a.walked < b.walked;
    });
    std::vector<Placed<T>> sorted;
    sorted.reserve(order.size());
    for (const Ranked& ranked : order) sorted.push_back(placed[ranked.walked]);
    return sorted;
  }

 private:
  struct Ranked {
    SortKey key;
    std::size_t walked = 0;
  };

  void Walk(const Object& object, SortKey key, DrawState state) {
    state.alpha *= object.Alpha();
    if (!object.IsActiveInHierarchy() || state.alpha <= 0) return;

    key.inUI = object.IsInUI();
    // Only the first group and the first clip of an object count.
    const SortingGroup* group = nullptr;
    const Clip* clip = nullptr;
    // The components to collect, in their order; an object rarely has more than one.
    constexpr std::size_t kMostKept = 4;
    std::array<T*, kMostKept> kept{};
    std::size_t collected = 0;
    // Most objects only hold others up, and their components need not be looked at.
    const ComponentRoles& carried = object.Roles();
    const bool looks = carried.sortingGroup || carried.clip || IsCollected<T>(carried);
    // The objects and components lie all over the memory, and waiting for each in turn is most of
    // the walk's time: those it reads next are asked for together, at once.
    for (int i = 0; i < object.ChildCount(); ++i) Prefetch(&object.Child(i));
    for (const auto& component : looks ? object.Components() : kNone) Prefetch(component.get());
    for (const auto& component : looks ? object.Components() : kNone) {
      const ComponentRoles& roles = component->Roles();
      if (roles.sortingGroup && group == nullptr)
        group = static_cast<const SortingGroup*>(component.get());
      if (roles.clip && clip == nullptr) clip = static_cast<const Clip*>(component.get());
      if (IsCollected<T>(roles)) {
        if (collected < kMostKept) kept[collected] = static_cast<T*>(component.get());
        ++collected;
      }
    }
    if (group != nullptr && group->IsLive()) {
      key = Refine(key, group->Place());
      if (group->Place().HasOrder() || group->Depth() != 0) key.groupDepth = group->Depth();
    }
    if (clip != nullptr && clip->IsLive()) {
      state.clip = state.clip.Intersection(object.ScreenRect());
      if (state.clip.IsEmpty()) return;
    }
    if (collected <= kMostKept) {
      for (std::size_t i = 0; i < collected; ++i) Add(*kept[i], key, state);
    } else {
      for (const auto& component : object.Components()) {
        if (IsCollected<T>(component->Roles())) Add(*static_cast<T*>(component.get()), key, state);
      }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), key, state);
  }

  /// What the walk reads of an object or a component may reach past one line of the memory.
  static void Prefetch(const void* start) {
    constexpr int kLine = 64;
    __builtin_prefetch(start);
    __builtin_prefetch(static_cast<const char*>(start) + kLine);
  }

  void Add(T& component, SortKey key, DrawState state) {
    if (!component.IsLive()) return;
    const Object& object = component.Owner();
    state.toScreen = object.PixelsToScreen();

    // A collider lies where its object is drawn.
    const Drawable* drawable = nullptr;
    if constexpr (std::same_as<T, Drawable>) {
      drawable = &component;
    } else {
      drawable = object.Get<Drawable>();
    }
    if (drawable != nullptr) {
      key = Refine(key, drawable->Place());
      key.depth = drawable->Depth();
    }
    order.push_back({key, placed.size()});
    placed.push_back({&component, state});
  }

  static inline const std::vector<std::unique_ptr<Component>> kNone;

  std::vector<Ranked> order;
  std::vector<Placed<T>> placed;
};

}  // namespace

std::vector<Placed<Drawable>> CollectDrawables() { return Collector<Drawable>().Collect(); }
std::vector<Placed<Collider>> CollectColliders() { return Collector<Collider>().Collect(); }

}  // namespace cw
