/*
 * Holds fixed colours for button and label text and for outlines, given as bytes from 0 to 255 and
 * built at compile time.
 */
#pragma once

#include "engine/base/color.h"

namespace cw::ColorValue {

inline constexpr Color ImpossibleBtnLabelColor = Color::FromBytes(255, 0, 0);
inline constexpr Color LevelupLabelColor = Color::FromBytes(164, 252, 85);
inline constexpr Color LevelupLabelOutlineColor = Color::FromBytes(0, 157, 57);
inline constexpr Color SpeedupLabelColor = Color::FromBytes(0, 255, 255);
inline constexpr Color SpeedupLabelOutlineColor = Color::FromBytes(71, 107, 182);

}  // namespace cw::ColorValue
