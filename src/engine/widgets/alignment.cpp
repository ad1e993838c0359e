/*
 * Turns the `align` attribute into a point picked from the named ones.
 */
#include "engine/widgets/alignment.h"

#include "engine/scene/binder.h"
#include "engine/scene/object_attributes.h"

namespace cw {

void BindAlignment(Binder& bind, Vec2& alignment) { bind.Enum("align", alignment, NamedPoints()); }

}  // namespace cw
