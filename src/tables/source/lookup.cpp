/*
 * Logs a missing row here, so the lookup templates need no logging header.
 */
#include "tables/source/lookup.h"

#include "engine/base/log.h"

namespace cw {

void LogMissingInfo(int idx) { LogError("info dont exist, idx: {}", idx); }

}  // namespace cw
