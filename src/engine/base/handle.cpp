/*
 * Frees a liveness cell with its last watcher, and aborts when an empty handle is dereferenced.
 */
#include "engine/base/handle.h"

#include <cstdio>
#include <cstdlib>

namespace cw {

void Lifetime::Release() {
  if (--cell->watchers == 0) delete cell;
}

// The count starts at 1, for this object's own `life`.
Tracked::Tracked() { life.cell = new Lifetime::Cell; }

void FailEmptyHandle() {
  std::fputs("fatal: used a handle whose object is gone\n", stderr);
  std::abort();
}

}  // namespace cw
