#pragma once

#include "tables/cards/card_info.h"

namespace cw {

/// One of the shop's card offers.
struct RandCardData {
  bool IsExist() const { return CardIdx != -1; }
  const CardInfo::Info* cardInfo() const;
  /// The item that pays for the card, or -1.
  int PriceType() const;
  int PriceValue() const;

  int CardIdx = -1;
  /// Each purchase raises the price, until the offer is drawn again.
  int AddedCardPrice = 0;
};

}  // namespace cw
