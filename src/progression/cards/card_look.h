#pragma once

#include <string>
#include <string_view>

#include "tables/table_types.h"

namespace cw {

struct CardRow;

/// The card that the tutorial has the player level up.
inline constexpr int kLessonCardIdx = 50201;

/// The pictures and the name that tell a card's tier.
struct CardLook {
  static const CardLook& Of(CARDTYPE type);

  std::string_view frame;
  /// The disc behind the portrait.
  std::string_view disc;
  std::string_view namePlate;
  /// A text key; empty for the press card, which has no tier.
  std::string_view tierKey;
};

/// The picture of a card's figure; empty without an item row.
std::string CardPortrait(int cardIdx);
/// The badge of the machine or station that a card works at; empty when there is none.
std::string CardMachineBadge(const CardRow& info);

}  // namespace cw
