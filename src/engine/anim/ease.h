#pragma once

#include <optional>
#include <string_view>

namespace cw {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  Spring,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  Max,  ///< The number of curves, and not one itself.
};

/// How far a motion has come at the ratio `t` of its time. Only `Linear` and `Spring` clamp `t`,
/// and the exponential curves miss their end points by 1/1024.
float Eased(Ease ease, float t);

/// The curve of that name in any letter case, such as "outBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace cw
