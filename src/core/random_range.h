#pragma once

namespace cw {

/// A draw from the host's generator: from `min` up to, but without, `max`.
int RandomRange(int min, int max);
/// Likewise, with both ends included.
float RandomRange(float min, float max);

}  // namespace cw
