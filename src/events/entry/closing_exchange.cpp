/*
 * Works out what an ended event owes and pays it. getPassRewardList builds the one list that both
 * uses start from: PassRewardsByType condenses it for display, and Exchange grants it to the main
 * record. The list is derived from the event's claim counters and nut balance, so it holds the
 * debt only until Exchange moves them.
 */
#include "events/entry/closing_exchange.h"

#include <algorithm>
#include <map>

#include "core/data_index.h"
#include "core/game_type.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// Adds to the list's line of the same item, with the main record's count before it.
void AddListed(RewardList& list, int type, int idx, int value) {
  // Lines are matched by item index alone, so a merged line keeps the type it was first added
  // with.
  const auto same = std::ranges::find(list, idx, &RewardData::Idx);
  if (same != list.end()) {
    same->AddAmount(value);
  } else {
    list.emplace_back(idx, value, Me::GetBaseHome().GetItemCount(idx), type);
  }
}

void Add(RewardList& list, bool open, int type, int idx, int value) {
  if (open) {
    TycoonHelper::AddRewardListItem(kMainGameType, list, idx, value, type);
  } else {
    AddListed(list, type, idx, value);
  }
}

}  // namespace

UserData& ClosingExchange::Event() const { return Me::GetHomeType(eventIdx); }

int ClosingExchange::getNutChangeValue() const {
  return TycoonHelper::TradedEventNuts(Event().GetUpgradeItem());
}

RewardList ClosingExchange::getPassRewardList(bool boxOpen) const {
  const EventData& event = Event().eventData;
  const int reached =
      Metadata::EventPointPass().GetPassRewardPointCnt(eventIdx, event.pointPassValue);
  RewardList list;
  // Starts at the track that lags behind and lets the two tests below sort out what is due. With 4
  // free and 2 premium steps claimed and 6 reached, orders 2 to 5 are visited: the free track adds
  // 4 and 5, the premium one 2 to 5 if it is owned.
  for (int order = std::min(event.pointRewardCnt, event.pointRewardPreCnt); order < reached;
       ++order) {
    const EventPointPassRow* step = Metadata::EventPointPass().GetInfo(eventIdx, order);
    if (step == nullptr) continue;
    if (order >= event.pointRewardCnt) Add(list, boxOpen, step->rType, step->rIdx, step->rValue);
    if (order >= event.pointRewardPreCnt && event.isPremium) {
      Add(list, boxOpen, step->rPreType, step->rPreIdx, step->rPreValue);
    }
  }
  if (const int nuts = getNutChangeValue(); nuts > 0) {
    AddListed(list, kNutRewardType, DataIndex::UpgradeCardItem, nuts);
  }
  return list;
}

std::vector<std::pair<int, int>> ClosingExchange::PassRewardsByType() const {
  std::map<int, int, std::greater<>> byType;
  for (const RewardData& line : getPassRewardList(/*boxOpen=*/false)) {
    int amount = line.Amount.ToInt();
    // The traded nuts are shown apart; they share the line of the pass's nuts.
    if (line.Idx == DataIndex::UpgradeCardItem) amount -= getNutChangeValue();
    // A line made of traded nuts alone drops to 0 and is left out. With 20 traded nuts in a line
    // of 50, the pass's 30 remain.
    if (amount > 0) byType[line.Type] += amount;
  }
  return {byType.begin(), byType.end()};
}

RewardList ClosingExchange::Exchange() const {
  UserData& record = Event();
  EventData& event = record.eventData;
  const int reached =
      Metadata::EventPointPass().GetPassRewardPointCnt(eventIdx, event.pointPassValue);
  // Must come before the counters and nuts change below, since the list is computed from them.
  RewardList paid = getPassRewardList(/*boxOpen=*/true);
  Me::GetBaseHome().Grant(paid);
  // The larger value is kept, so a counter cannot move back and make a claimed step due again.
  event.pointRewardCnt = std::max(event.pointRewardCnt, reached);
  if (event.isPremium) event.pointRewardPreCnt = std::max(event.pointRewardPreCnt, reached);
  record.AddUpgradeItem(-record.GetUpgradeItem());
  event.isCloseExChange = true;
  // One save stores both records, so that the rewards and the marks that they were paid go
  // together.
  Me::GetBaseHome().SaveData();
  return paid;
}

}  // namespace cw
