#include "events/pass/premium_pass.h"

#include "core/data_index.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

/// A count of 0 means the hires of this cycle are used up: the next refill holds the bonus.
void AddHires(EventData& event, int bonus) {
  if (event.EmployCnt != 0) event.EmployCnt += bonus;
}

}  // namespace

UserData& PremiumPass::Record() const { return Me::GetHomeType(eventType); }

EventData& PremiumPass::Event() const { return Record().eventData; }

bool PremiumPass::OwnsA() const { return Event().isPremium; }

bool PremiumPass::OwnsB() const { return Event().isPremium_B; }

const ShopRow* PremiumPass::Row(int key) { return Metadata::Shop().GetInfo(key); }

void PremiumPass::setATypePremium(bool save) const {
  EventData& event = Event();
  event.isPremium = true;
  AddHires(event, Tuning().pass_partime_maxcount_up);
  if (save) Record().SaveData();
}

void PremiumPass::setBTypePremium() const {
  if (!OwnsA()) setATypePremium(/*save=*/false);
  EventData& event = Event();
  event.isPremium_B = true;
  AddHires(event, Tuning().pass2_partime_maxcount_up);
  GrantPackage();
  Record().SaveData();
}

void PremiumPass::GrantPackage() const {
  UserData& record = Record();
  // Straight into this record: the item would go to the running event, and there may be none by
  // the time a purchase completes.
  record.eventData.pointPassValue += BigInt(Tuning().pass2_sunflower_point);
  record.AddItemCount(DataIndex::UpgradeCardItem, Tuning().pass2_seed);
  for (const auto& [cardIdx, card] : Metadata::Card().Infos()) {
    if (card.Type == CARDTYPE::MANAGER) record.AddItemCount(cardIdx, Tuning().pass2_normal_card);
  }
}

}  // namespace cw
