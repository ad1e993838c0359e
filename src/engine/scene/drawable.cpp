#include "engine/scene/drawable.h"

#include "engine/scene/binder.h"

namespace cw {

void Drawable::Bind(Binder& bind) {
  Sorted::Bind(bind);
  bind.Value("color", tint);
}

}  // namespace cw
