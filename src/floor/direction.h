#pragma once

namespace cw {

/// The way a belt runs. Rails are drawn running left, and mirrored to run right.
enum class DIRECTION { LEFT, RIGHT };

constexpr DIRECTION Opposite(DIRECTION dir) {
  return dir == DIRECTION::LEFT ? DIRECTION::RIGHT : DIRECTION::LEFT;
}

/// The x scale that mirrors a rail; applied again further down, it undoes the mirroring.
constexpr float MirrorScale(DIRECTION dir) { return dir == DIRECTION::LEFT ? 1.f : -1.f; }

}  // namespace cw
