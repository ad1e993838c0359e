/*
 * Sets a card's needs for its next level against what the current record holds, and prices the
 * difference.
 */
#include "shop/shortage/shortage.h"

#include <algorithm>
#include <cstdint>

#include "state/me.h"
#include "state/saturate.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

std::int64_t PriceOf(int itemIdx, int amount) {
  const ItemRow* item = amount > 0 ? Metadata::Item().GetInfo(itemIdx) : nullptr;
  return item != nullptr ? std::int64_t{std::max(item->Price, 0)} * amount : 0;
}

}  // namespace

Shortage Shortage::Of(int cardIdx) {
  const UserData& record = Me::Home();
  Shortage lack{.copies = 1};
  if (const auto card = record.GetCard(cardIdx)) {
    lack.copies = std::max(card->NeedCardCount() - card->Exp(), 0);
    lack.nutIdx = card->NeedItemIdx();
    if (lack.nutIdx != -1) {
      lack.nuts = std::max(card->NeedItemCount() - record.GetItemCount(lack.nutIdx), 0);
    }
  }
  // Without a nut item the count stays 0, so PriceOf never looks up index -1. The sum is taken in
  // 64 bits and narrowed only here.
  lack.price = Saturate(PriceOf(cardIdx, lack.copies) + PriceOf(lack.nutIdx, lack.nuts));
  return lack;
}

}  // namespace cw
