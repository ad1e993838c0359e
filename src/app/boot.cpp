#include "app/boot.h"

namespace cw {

void BootGame() {}

}  // namespace cw
