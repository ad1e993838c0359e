/*
 * Resizes the owner whenever `Fit` runs, from the bounds of `content` or, without one, of the
 * owner's children.
 */
#include "engine/widgets/content_fitter.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"

namespace cw {

CW_COMPONENT(ContentFitter);
CW_ATTACHMENT(fit, "ContentFitter");

void ContentFitter::Fit() {
  const Rect bounds = content ? BoundsOf(*content) : BoundsOfChildren(Owner()).value_or(Rect());
  const Vec2 wanted = bounds.Size() + padding * 2;
  Vec2 size = Owner().Size();
  // Content 80 wide with padding 10 asks for 100, and a `minSize` of 120 overrules it. An axis
  // left out keeps its size.
  if (axis != Axis::Height) size.x = std::max(wanted.x, minSize.x);
  if (axis != Axis::Width) size.y = std::max(wanted.y, minSize.y);
  Owner().SetSize(size);
}

void ContentFitter::Bind(Binder& bind) {
  if (std::string name; bind.Value("to", name)) bind.Ref(name, content);
  bind.Value("padding", padding);
  bind.Value("min-size", minSize);
  bind.Enum("axis", axis, {{"both", Axis::Both}, {"width", Axis::Width}, {"height", Axis::Height}});
}

}  // namespace cw
