/*
 * Prices a card offer as its table row's price plus the rises it has gathered; an empty slot or
 * unknown card has type -1 and price 0.
 */
#include "state/rand_card_data.h"

#include "state/saturate.h"
#include "tables/metadata.h"

namespace cw {

const CardInfo::Info* RandCardData::cardInfo() const {
  return IsExist() ? Metadata::Card().GetInfo(CardIdx) : nullptr;
}

int RandCardData::PriceType() const {
  const auto* row = cardInfo();
  return row != nullptr ? row->PriceType : -1;
}

int RandCardData::PriceValue() const {
  const auto* row = cardInfo();
  return row != nullptr ? SaturatingAdd(row->PriceValue, AddedCardPrice) : 0;
}

}  // namespace cw
