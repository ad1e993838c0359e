/*
 * Places an object's rectangle by lines drawn across another's. `Apply` brings the target's bounds
 * into the object's own pixels, lets `Follow` solve width and height separately, then writes size
 * and position back. `Attach` and `Bind` fill the ties in the order left, bottom, right, top,
 * which `Apply` relies on when it unpacks them.
 */
#include "engine/widgets/anchor.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"

namespace cw {

CW_COMPONENT(Anchor);
CW_ATTACHMENT(edges, "Anchor");

namespace {

using Tie = Anchor::Tie;

struct Span {
  float from = 0;
  float to = 0;
};

// Solves one axis. With a target from 0 to 200 and an own length of 50, a high tie of share 1 and
// offset -10 gives 140 to 190.
Span Follow(Span own, Span target, std::optional<Tie> low, std::optional<Tie> high) {
  const auto at = [target](Tie tie) {
    return Lerp(target.from, target.to, tie.share) + tie.offset;
  };
  const float length = own.to - own.from;
  // The far end never passes the near one, so ties that cross give length 0 rather than a negative
  // size.
  if (low && high) return {at(*low), std::max(at(*low), at(*high))};
  if (low) return {at(*low), at(*low) + length};
  if (high) return {at(*high) - length, at(*high)};
  return own;
}

/// An attribute is an offset from the target's same edge, or a share and an offset.
std::optional<Tie> ReadTie(Binder& bind, std::string_view name, float sameEdge) {
  std::vector<float> numbers;
  if (!bind.Value(name, numbers) || numbers.empty()) return std::nullopt;
  // A lone -10 for `right` becomes share 1 and offset -10; the numbers 0.5 and -10 become share
  // 0.5 and offset -10.
  return Tie{numbers.size() > 1 ? numbers.front() : sameEdge, numbers.back()};
}

}  // namespace

void Anchor::Attach(Object& object, float left, float bottom, float right, float top) {
  target = &object;
  ties = {Tie{0, left}, Tie{0, bottom}, Tie{1, right}, Tie{1, top}};
  Apply();
}

void Anchor::Apply() {
  Object& self = Owner();
  Object* followed = target ? target.Get() : self.Parent();
  const auto& [left, bottom, right, top] = ties;
  if (followed == nullptr || !(left || bottom || right || top)) return;
  // A window that pops up from scale 0 has no space to measure in yet.
  const Affine space = self.PixelsToWorld();
  if (space.Determinant() == 0) return;

  const Rect goal = (space.Inverse() * followed->PixelsToWorld()).Apply(BoundsOf(*followed));
  const Rect own = self.LocalRect();
  const Span x = Follow({own.min.x, own.max.x}, {goal.min.x, goal.max.x}, left, right);
  const Span y = Follow({own.min.y, own.max.y}, {goal.min.y, goal.max.y}, bottom, top);
  const Vec2 size{x.to - x.from, y.to - y.from};
  self.SetSize(size);
  // The position is that of the pivot, so the pivot's share of the new size is added to the lower
  // left corner.
  self.SetWorldPosition(space.Apply(Vec2{x.from, y.from} + size * self.Pivot()));
}

void Anchor::Bind(Binder& bind) {
  if (std::string name; bind.Value("to", name)) bind.Ref(name, target);
  ties = {ReadTie(bind, "left", 0), ReadTie(bind, "bottom", 0), ReadTie(bind, "right", 1),
          ReadTie(bind, "top", 1)};
}

}  // namespace cw
