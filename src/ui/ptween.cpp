/*
 * Stateless curve functions: each turns a ratio supplied by the caller into an eased value, an
 * angle or a fading swing.
 */
#include "ui/ptween.h"

#include <cmath>
#include <numbers>

#include "engine/base/log.h"

namespace cw::PTween {
namespace {

constexpr float kTurn = 360;
constexpr float kPunchPeriod = 0.3f;

/// Lands exactly on `to`, which the sum may miss by a rounding.
template <class T>
T Blend(T from, T to, float progress) {
  return progress == 1 ? to : cw::Lerp(from, to, progress);
}

}  // namespace

float Lerp(float from, float to, float ratio, EaseType easeType) {
  return Blend(from, to, Eased(easeType, ratio));
}

Vec2 Lerp(Vec2 from, Vec2 to, float ratio, EaseType easeType) {
  return Blend(from, to, Eased(easeType, ratio));
}

EaseType ParseEaseType(std::string_view str) {
  const auto ease = ParseEase(str);
  if (!ease) LogError("Unknown PTween EaseType : {}", str);
  return ease.value_or(Ease::Linear);
}

// A way of more than half a turn is shortened by one whole turn: from 350 to 10 it is -340 + 360 =
// 20, so half way gives 360. One correction is enough only for angles at most 540 degrees apart.
float clerp(float start, float end, float value) {
  float way = end - start;
  if (std::abs(way) > kTurn / 2) way -= std::copysign(kTurn, way);
  return start + way * value;
}

float punch(float amplitude, float value) {
  // At 1 the formula still leaves a small remainder, so the end is set to an exact 0.
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) *
         std::sin(value * 2 * std::numbers::pi_v<float> / kPunchPeriod);
}

}  // namespace cw::PTween
