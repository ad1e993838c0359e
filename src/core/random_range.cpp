/*
 * Forwards to the host's generator; the argument types pick the overload, so mixing int and float
 * does not compile.
 */
#include "core/random_range.h"

#include "engine/host/host.h"

namespace cw {

int RandomRange(int min, int max) { return Host::Current().random.Range(min, max); }
float RandomRange(float min, float max) { return Host::Current().random.Range(min, max); }

}  // namespace cw
