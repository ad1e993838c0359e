/*
 * Offers easing curves by enum value or by name, through one table. Most are written in their
 * slow-starting form, from which templates derive the reversed and the two-sided form. The table
 * must keep the order of the Ease values, as both public functions convert between a value and a
 * position in it.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace cw {
namespace {

using Curve = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float Linear(float t) { return std::clamp(t, 0.f, 1.f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// Falls below 0 until t reaches amount / (amount + 1), about 0.63 for kOvershoot, and then climbs
// to 1.
float Overshooting(float t, float amount) { return t * t * ((amount + 1) * t - amount); }
float Back(float t) { return Overshooting(t, kOvershoot); }
// Dips to about -0.2, twice as far as Back, because InOut halves it again to -0.1.
float WideBack(float t) { return Overshooting(t, kOvershoot * 1.525f); }

float Elastic(float t) {
  // The formula alone would give about -0.0005 at 0.
  if (t == 0 || t == 1) return t;
  return -Expo(t) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

// Written in its ending form; applying Out to it gives the starting one.
float OutBounce(float t) {
  // Neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 2.75² = 1, and the
  // second 0.25 + 0.75.
  const auto arc = [t](float center, float floor) {
    return 7.5625f * (t - center) * (t - center) + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5 / 2.75) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float Spring(float t) {
  // Beyond 1, the power below would have a negative base and yield no number.
  t = Linear(t);
  const float swing = std::sin(kPi * t * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f);
  return (t + swing) * (1 + 1.2f * (1 - t));
}

// Turns a curve about its middle: Quad at 0.25 becomes 1 - 0.75² = 0.4375.
template <Curve in>
float Out(float t) {
  return 1 - in(1 - t);
}

// Fits the curve into the first half and its reverse into the second: Quad gives 0.125 at 0.25 and
// 0.875 at 0.75.
template <Curve in>
float InOut(float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedCurve {
  std::string_view name;
  Curve curve;
};

// clang-format off
constexpr std::array<NamedCurve, static_cast<int>(Ease::Max)> kCurves{{
    {"linear", Linear},
    {"inquad", Quad},       {"outquad", Out<Quad>},       {"inoutquad", InOut<Quad>},
    {"incubic", Cubic},     {"outcubic", Out<Cubic>},     {"inoutcubic", InOut<Cubic>},
    {"inquart", Quart},     {"outquart", Out<Quart>},     {"inoutquart", InOut<Quart>},
    {"inquint", Quint},     {"outquint", Out<Quint>},     {"inoutquint", InOut<Quint>},
    {"insine", Sine},       {"outsine", Out<Sine>},       {"inoutsine", InOut<Sine>},
    {"inexpo", Expo},       {"outexpo", Out<Expo>},       {"inoutexpo", InOut<Expo>},
    {"incirc", Circ},       {"outcirc", Out<Circ>},       {"inoutcirc", InOut<Circ>},
    {"spring", Spring},
    {"inbounce", Out<OutBounce>}, {"outbounce", OutBounce}, {"inoutbounce", InOut<Out<OutBounce>>},
    {"inback", Back},       {"outback", Out<Back>},       {"inoutback", InOut<WideBack>},
    {"inelastic", Elastic}, {"outelastic", Out<Elastic>}, {"inoutelastic", InOut<Elastic>},
}};
// clang-format on

}  // namespace

float Eased(Ease ease, float t) { return kCurves[static_cast<int>(ease)].curve(t); }

std::optional<Ease> ParseEase(std::string_view name) {
  const auto found = std::ranges::find_if(kCurves, [name](const NamedCurve& entry) {
    // Only the given name is lowered, so names in the table must be in lower case.
    return std::ranges::equal(name, entry.name, {},
                              [](unsigned char c) { return std::tolower(c); });
  });
  if (found == kCurves.end()) return std::nullopt;
  return static_cast<Ease>(found - kCurves.begin());
}

}  // namespace cw
