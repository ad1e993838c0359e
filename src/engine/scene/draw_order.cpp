#include "engine/scene/draw_order.h"

#include <algorithm>
#include <array>
#include <compare>
#include <concepts>
#include <typeinfo>
#include <unordered_map>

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

/// What the walk asks of a component, found once for each type of component rather than with a
/// cast of every component in every frame.
struct Roles {
  bool collected = false;
  bool group = false;
  bool clip = false;
};

template <class T>
Roles RolesOf(const Component& component) {
  thread_local std::unordered_map<const std::type_info*, Roles> known;
  const std::type_info* type = &typeid(component);
  if (const auto found = known.find(type); found != known.end()) return found->second;
  const Roles roles{.collected = dynamic_cast<const T*>(&component) != nullptr,
                    .group = dynamic_cast<const SortingGroup*>(&component) != nullptr,
                    .clip = dynamic_cast<const Clip*>(&component) != nullptr};
  return known.emplace(type, roles).first->second;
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
    for (const auto& component : object.Components()) {
      const Roles roles = RolesOf<T>(*component);
      if (roles.group && group == nullptr)
        group = static_cast<const SortingGroup*>(component.get());
      if (roles.clip && clip == nullptr) clip = static_cast<const Clip*>(component.get());
      if (roles.collected) {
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
        if (RolesOf<T>(*component).collected) Add(*static_cast<T*>(component.get()), key, state);
      }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), key, state);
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

  std::vector<Ranked> order;
  std::vector<Placed<T>> placed;
};

}  // namespace

std::vector<Placed<Drawable>> CollectDrawables() { return Collector<Drawable>().Collect(); }
std::vector<Placed<Collider>> CollectColliders() { return Collector<Collider>().Collect(); }

}  // namespace cw
