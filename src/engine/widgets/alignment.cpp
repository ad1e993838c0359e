#include "engine/widgets/alignment.h"

#include "engine/scene/binder.h"

namespace cw {

void BindAlignment(Binder& bind, Vec2& alignment) {
  bind.Enum<Vec2>("align", alignment,
                  {{"top-left", {0, 1}},
                   {"top", {0.5f, 1}},
                   {"top-right", {1, 1}},
                   {"left", {0, 0.5f}},
                   {"center", {0.5f, 0.5f}},
                   {"right", {1, 0.5f}},
                   {"bottom-left", {0, 0}},
                   {"bottom", {0.5f, 0}},
                   {"bottom-right", {1, 0}}});
}

}  // namespace cw
