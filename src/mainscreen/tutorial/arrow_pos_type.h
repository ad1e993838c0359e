#pragma once

namespace cw {

/// The side of its target on which a tutorial arrow stands.
enum class ARROWPOSTYPE { LEFT, RIGHT, TOP, BOTTOM };

}  // namespace cw
