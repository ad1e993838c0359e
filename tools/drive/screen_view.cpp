/*
 * Takes a snapshot of the screen: it walks the drawables and then the tap colliders, and keeps one
 * item per object with its visible rectangle, text and collider. Searches by name, bounds and
 * texts work on that list, while tap points are checked against the live scene by asking what a
 * finger would hit. Items hold bare pointers into the scene, so a view must not outlive the frame
 * it was made in. Rectangles stay in engine coordinates, from the bottom left; only the JSON form
 * is flipped.
 */
#include "drive/screen_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/data/text.h"
#include "engine/scene/collider.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace cw {
namespace {

/// Where a finger is tried, as shares of a rectangle: the middle first.
constexpr std::array kAims{0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

/// A rectangle without a size, such as a rig's, shows if its position does.
std::optional<Rect> VisiblePart(const Rect& bounds, const DrawState& state) {
  const Rect clip = state.clip.Intersection(Screen::Current().Bounds());
  // A zero determinant means that the object is squashed to a line or a point and nothing of it
  // can be seen.
  if (state.toScreen.Determinant() == 0 || clip.IsEmpty() || !bounds.Overlaps(clip)) {
    return std::nullopt;
  }
  const Rect part = bounds.Intersection(clip);
  // An empty part is kept only if the bounds were empty to begin with: a rig's point stays, while
  // a 100 by 50 rectangle cut to nothing is dropped.
  return part.IsEmpty() && !bounds.IsEmpty() ? std::nullopt : std::optional(part);
}

// Tries up to 25 points, row by row from the middle. For a rectangle 200 wide that starts at x =
// 100, each row tries x = 200, 150, 250, 112 and 288.
std::optional<Vec2> Aim(const Rect& rect, const std::function<bool(Vec2)>& reaches) {
  for (const float y : kAims) {
    for (const float x : kAims) {
      const Vec2 point = rect.min + rect.Size() * Vec2{x, y};
      if (reaches(point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> AimAt(const ScreenView::Item& item) {
  return Aim(item.rect, [&](Vec2 point) { return ScreenView::HitAt(point) == item.collider; });
}

// Gives left, top, width and height as scripts count them. On a screen 1334 high, a rectangle from
// (10, 1200) to (110, 1300) becomes [10, 34, 100, 100].
Json ToJson(const Rect& rect) {
  const Vec2 corner = FlipY({rect.min.x, rect.max.y});
  return Json::Array({std::lround(corner.x), std::lround(corner.y), std::lround(rect.Width()),
                      std::lround(rect.Height())});
}

}  // namespace

// Matches the steps from the last one upwards, skipping ancestors that do not fit. For
// "PopupShop/btnClose" and a button at PopupShop/Frame/btnClose, the button takes the last step,
// Frame is passed over, and PopupShop takes the first, which leaves no steps.
bool IsNamed(const Object& object, std::string_view name) {
  if (object.Name() == name) return true;
  // A cheap test that spares most objects the split below.
  if (!name.ends_with(object.Name())) return false;
  std::vector<std::string_view> steps = Split(name, '/');
  // The tail test also lets through an object called "Close" for "btnClose"; the last step must
  // match whole.
  if (steps.back() != object.Name()) return false;
  for (const Object* at = &object; at != nullptr && !steps.empty(); at = at->Parent()) {
    if (at->Name() == steps.back()) steps.pop_back();
  }
  return steps.empty();
}

ScreenView::ScreenView() {
  std::unordered_map<const Object*, std::size_t> indexOf;
  // The reference returned is good only until the next call, since a new item may move the others.
  const auto add = [&](Object& object, const Rect& rect) -> Item& {
    const auto [entry, isNew] = indexOf.try_emplace(&object, items.size());
    if (isNew) items.push_back({&object});
    // An object met again keeps its place in the list but takes the newer rectangle, so a
    // collider's bounds replace those of the drawing.
    items[entry->second].rect = rect;
    return items[entry->second];
  };
  for (const auto& [drawable, state] : CollectDrawables()) {
    const auto* label = dynamic_cast<const Label*>(drawable);
    const Rect box = label != nullptr ? label->Bounds() : drawable->Owner().LocalRect();
    if (const auto rect = VisiblePart(state.toScreen.Apply(box), state)) {
      Item& item = add(drawable->Owner(), *rect);
      if (label != nullptr) item.text = label->PlainText();
    }
  }
  for (const auto& [collider, state] : CollectColliders()) {
    if (collider->Kind() != Collider::Role::Tap) continue;
    if (const auto rect = VisiblePart(collider->ScreenBounds(), state)) {
      add(collider->Owner(), *rect).collider = collider;
    }
  }
}

bool ScreenView::Shows(const Object& object) const {
  return std::ranges::any_of(items,
                             [&](const Item& item) { return item.object->IsWithin(object); });
}

std::vector<Object*> ScreenView::FindAll(std::string_view name) const {
  // "Reel#2": the second of them from the left, and from the top among those in one column.
  if (const std::size_t mark = name.rfind('#'); mark != std::string_view::npos) {
    const auto place = ParseNumber<std::size_t>(name.substr(mark + 1));
    if (place && *place > 0) {
      std::vector<Object*> all = FindAll(name.substr(0, mark));
      std::ranges::sort(all, [this](const Object* a, const Object* b) {
        const Rect first = BoundsOf(*a);
        const Rect second = BoundsOf(*b);
        if (first.min.x != second.min.x) return first.min.x < second.min.x;
        // The engine's y grows upwards, so the larger top edge comes first.
        return first.max.y > second.max.y;
      });
      if (*place > all.size()) return {};
      return {all[*place - 1]};
    }
  }
  std::vector<Object*> found;
  for (const Item& item : items) {
    // Ancestors count too, so a group that draws nothing itself is found through its descendants.
    // The count keeps a parent of several items from being listed twice.
    for (Object* object = item.object; object != nullptr; object = object->Parent()) {
      if (IsNamed(*object, name) && std::ranges::count(found, object) == 0) found.push_back(object);
    }
  }
  return found;
}

std::vector<std::string> ScreenView::TextsOf(const Object& object) const {
  std::vector<std::string> texts;
  for (const Item& item : items) {
    if (!item.text.empty() && item.object->IsWithin(object)) texts.push_back(item.text);
  }
  return texts;
}

Collider* ScreenView::HitAt(Vec2 point) {
  // The interface lies over the floor, so the floor is asked only when no interface collider is
  // hit.
  Collider* hit = PickUI(point);
  return hit != nullptr ? hit : PickFloor(point);
}

// The object's own item wins, even after descendants have been joined; otherwise the result spans
// all descendants that show. An object that does not show gives an empty rectangle.
Rect ScreenView::BoundsOf(const Object& object) const {
  std::optional<Rect> bounds;
  for (const Item& item : items) {
    if (item.object == &object) return item.rect;
    if (item.object->IsWithin(object)) bounds = bounds.value_or(item.rect).Union(item.rect);
  }
  return bounds.value_or(Rect{});
}

// Looks first at the object's own collider, then at those of its descendants, and last at what
// lies under a caption.
std::optional<Vec2> ScreenView::TapPoint(const Object& object) const {
  const auto own = std::ranges::find(items, &object, &Item::object);
  // A covered collider of its own ends the search with nothing; the descendants are not tried.
  if (own != items.end() && own->collider != nullptr) return AimAt(*own);

  bool holdsColliders = false;
  for (const Item& item : items) {
    if (item.collider == nullptr || !item.object->IsWithin(object)) continue;
    holdsColliders = true;
    if (const auto point = AimAt(item)) return point;
  }
  // Colliders that are all covered mean that the object is out of reach, so the looser rule below
  // must not apply.
  if (holdsColliders) return std::nullopt;

  // A caption or a disabled button takes no taps itself: the finger lands on what carries it.
  return Aim(BoundsOf(object), [&](Vec2 point) {
    const Collider* hit = PickUI(point);
    // A point also counts where no interface collider lies at all; the floor is not asked here.
    return hit == nullptr || object.IsWithin(hit->Owner());
  });
}

bool ScreenView::Item::IsTappable() const {
  return collider != nullptr && AimAt(*this).has_value();
}

Json ScreenView::ToJson() const {
  Json list = Json::Array();
  for (const Item& item : items) {
    list.Add(Json::Object({{"path", item.object->Path()},
                           {"rect", cw::ToJson(item.rect)},
                           {"text", item.text},
                           {"tappable", item.IsTappable()}}));
  }
  return list;
}

std::string ScreenView::Summary() const {
  std::vector<std::string> tappable;
  std::vector<std::string> texts;
  for (const Item& item : items) {
    if (item.IsTappable()) tappable.push_back(item.object->Path());
    // Dumping as JSON quotes the text and escapes line breaks, which keeps the summary on one
    // line.
    if (!item.text.empty()) texts.push_back(Json(item.text).Dump());
  }
  return fmt::format("tappable: [{}], texts: [{}]", fmt::join(tappable, ", "),
                     fmt::join(texts, ", "));
}

}  // namespace cw
