#include "engine/scene/draw_order.h"

#include <algorithm>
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

template <class T>
class Collector {
 public:
  std::vector<Placed<T>> Collect() {
    for (const Object* root : World::Current().Roots()) Walk(*root, {}, {});
    std::ranges::stable_sort(entries, {}, &Entry::key);
    std::vector<Placed<T>> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) sorted.push_back(entry.placed);
    return sorted;
  }

 private:
  struct Entry {
    SortKey key;
    Placed<T> placed;
  };

  void Walk(const Object& object, SortKey key, DrawState state) {
    state.alpha *= object.Alpha();
    if (!object.IsActiveInHierarchy() || state.alpha <= 0) return;

    key.inUI = object.IsInUI();
    if (const auto* group = object.Get<SortingGroup>(); group != nullptr && group->IsLive()) {
      key = Refine(key, group->Place());
      if (group->Place().HasOrder() || group->Depth() != 0) key.groupDepth = group->Depth();
    }
    if (const auto* clip = object.Get<Clip>(); clip != nullptr && clip->IsLive()) {
      state.clip = state.clip.Intersection(object.ScreenRect());
      if (state.clip.IsEmpty()) return;
    }
    for (const auto& component : object.Components()) {
      if (auto* match = dynamic_cast<T*>(component.get())) Add(*match, key, state);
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
    entries.push_back({key, {&component, state}});
  }

  std::vector<Entry> entries;
};

}  // namespace

std::vector<Placed<Drawable>> CollectDrawables() { return Collector<Drawable>().Collect(); }
std::vector<Placed<Collider>> CollectColliders() { return Collector<Collider>().Collect(); }

}  // namespace cw
