/*
 * Holds the main record and a map of event records for the run, and answers the tables' questions
 * from them. Building `Records` also connects `RecordFacts`, so the answers are in place from the
 * first lookup of a record. `Home` follows the current game type, while `GetHomeType` is told one
 * and loads an event record that it has to create.
 */
#include "state/me.h"

#include <map>
#include <memory>

#include "core/game_type.h"
#include "engine/base/per_run.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/player_facts.h"

namespace cw {
namespace {

/// Answers the tables' questions from the records.
class RecordFacts : public PlayerFacts {
 public:
  bool OwnsCard(int cardIdx) const override { return Me::Home().cards.Contains(cardIdx); }

  int InvestLevel(int investIndex) const override {
    return Me::Home().eventData.GetInvestLevel(investIndex);
  }

  int LineCount() const override {
    const auto& stage = Me::Home().CurrentStageData;
    return stage ? static_cast<int>(stage->FactoryDatas.size()) : 0;
  }

  bool AwaitsClosingExchange(int eventId) const override {
    // Asking has a side effect: the event's record is created and loaded if it was not in memory.
    const UserData& record = Me::GetHomeType(eventId);
    const auto& stage = record.CurrentStageData;
    if (!stage || record.eventData.isCloseExChange) return false;
    // A record counts as unplayed only with no opened lines, a `CreateFactoryLevel` of 1 and stage
    // number 1.
    const bool played = !record.OpenedFactoryIdxes.empty() || stage->CreateFactoryLevel != 1 ||
                        stage->GetStageNum() != 1;
    // What the shop sells for an event lands in its record, whether or not the player enters it.
    return played || TycoonHelper::TradedEventNuts(record.GetUpgradeItem()) > 0 ||
           record.eventData.OwesPassSteps(eventId);
  }

  bool HoldsUpgradeItem(int eventId) const override {
    return Me::GetHomeType(eventId).GetUpgradeItem() > 0;
  }
};

struct Records {
  Records() { PlayerFacts::Connect(std::make_unique<RecordFacts>()); }

  UserData main{kMainGameType};
  std::map<int, UserData> events;
};

}  // namespace

UserData& Me::Home() {
  const int type = CurrentGameType();
  if (type == kMainGameType) return GetBaseHome();
  // A record made here stays unloaded, and `GetHomeType` will not load it later either, since it
  // loads only those it inserts itself.
  return PerRun<Records>().events.try_emplace(type, type).first->second;
}

UserData& Me::GetBaseHome() { return PerRun<Records>().main; }

UserData& Me::GetHomeType(int type) {
  if (type == kMainGameType) return GetBaseHome();
  // The record is in the map before it loads, because its parts look it up while it does.
  const auto [entry, isNew] = PerRun<Records>().events.try_emplace(type, type);
  // A `std::map` keeps its elements in place, so `entry` stays valid even if loading adds other
  // records.
  if (isNew) entry->second.InitUserData();
  return entry->second;
}

bool Me::IsHomeData(int type) { return PerRun<Records>().events.contains(type); }

// Destroys the record without storing it here, and ends every reference to it that `Home` or
// `GetHomeType` gave out.
void Me::RemoveEventHome(int eventIdx) { PerRun<Records>().events.erase(eventIdx); }

void Me::RemoveAllEventHome() { PerRun<Records>().events.clear(); }

void Me::SaveChangedRecords() {
  Records& records = PerRun<Records>();
  records.main.StoreIfChanged();
  for (auto& [type, record] : records.events) record.StoreIfChanged();
}

}  // namespace cw
