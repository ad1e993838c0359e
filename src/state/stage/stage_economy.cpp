#include <algorithm>
#include <optional>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/date_time.h"
#include "engine/data/truncate.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/saturate.h"
#include "state/stage/bulk_price.h"
#include "state/stage/percent.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_invest_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// The seconds that a cake takes to enter and leave a slot.
constexpr float kPassageSeconds = 3;

/// The percentage of an investment, if it is one in the press and the player has made it.
std::optional<int> PressBonus(const EventInvestInfo::Info& investment) {
  const int level = Me::Home().eventData.GetInvestLevel(investment.index);
  if (level < 1 || investment.target != TycoonHelper::MoldLayerIndex) return std::nullopt;
  return investment.investAddValue[level - 1];
}

/// How many of `sec` seconds a line works: all, unless its part-time worker has left since.
int SecondsWorked(const FactoryData& line, int sec, bool needsManager) {
  if (!line.IsOpened || (needsManager && !line.IsEquipManager())) return 0;
  if (line.ManagerIdx != DataIndex::PartTimeManagerIdx) return sec;
  const UserData& record = Me::Home();
  const std::int64_t leaves = record.eventData.EmployState.Get(line.Layer);
  if (leaves >= GameTime::UtcSeconds()) return sec;
  return std::min(Saturate(leaves - record.RewardCheckTime / kTicksPerSecond), sec);
}

/// The press of the record's present stage, even when a cleared stage asks.
float PressSpeed(const StageData& stage) {
  const auto& current = Me::GetHomeType(stage.gameType).CurrentStageData;
  return current ? current->Speed() : 0;
}

}  // namespace

float StageData::Speed() const {
  const auto* press = moldSpeedInfo();
  if (press == nullptr) return 0;
  float speed = press->speed;
  if (gameType == kMainGameType) return speed;
  // The table lists the speed investments first; any after another kind do not count.
  for (const auto& investment : Metadata::EventInvest().GetInvestList()) {
    if (investment.invest_type != INVEST_TYPE::UPGRADE_SPEED) break;
    if (const auto bonus = PressBonus(investment))
      speed = speed * static_cast<float>(100 - *bonus) / 100;
  }
  return speed;
}

int StageData::GetFactoryValueMultiNum() const {
  const StageInfo::Info* row = stageInfo();
  return row != nullptr ? row->GetAdd : 1;
}

BigInt StageData::MoldPriceOf(const MoldSpeedInfo::Info& row) const {
  float sale = Me::Home().getRelatedValue(E_RELATED_TYPE::UPGRADE_SALE);
  if (gameType != kMainGameType) {
    for (const auto& investment : Metadata::EventInvest().GetInvestList()) {
      if (investment.invest_type != INVEST_TYPE::DECREASE_PRICE) continue;
      sale += static_cast<float>(PressBonus(investment).value_or(0));
    }
  }
  return ReducedBy(row.price, sale);
}

BigInt StageData::GetMoldUpgradePrice() const {
  const auto* press = moldSpeedInfo();
  return press != nullptr ? MoldPriceOf(*press) : 0;
}

BigInt StageData::GetMaxMoldUpgradePrice(int& possibleAddedLevel) const {
  possibleAddedLevel = 1;
  if (CreateFactoryLevel >= Metadata::MoldMaxLevel()) return 0;
  const auto priceOf = [this](int level) -> std::optional<BigInt> {
    const auto* row = Metadata::MoldSpeed().Infos().Find(level);
    if (row == nullptr) return std::nullopt;
    return MoldPriceOf(*row);
  };
  return BulkPrice(CreateFactoryLevel, Metadata::MoldMaxLevel(), GetMoldUpgradePrice(), gold,
                   possibleAddedLevel, priceOf);
}

int StageData::UpgradeCreateFactoryLevel(int amount) {
  CreateFactoryLevel = std::max(SaturatingAdd(CreateFactoryLevel, amount), 1);
  if (amount > 0) Ports::MainScreen().ShowSpeedupEffect(TycoonHelper::MoldLayerIndex);
  CollectFactoriesLevel();
  UpdateQuestCount(QUESTTYPE::UPGRADE_MOLD, CreateFactoryLevel - 1);
  return CreateFactoryLevel;
}

BigInt StageData::GetManagerPrice(int layer) const {
  const StageInfo::Info* row = stageInfo();
  if (row == nullptr) return 0;
  const auto factor = row->ManagerPriceAdd.find(layer);
  return BigInt(row->ManagerPrice) * (factor != row->ManagerPriceAdd.end() ? factor->second : 1);
}

BigInt StageData::GetOfflineGoldTemp(int sec, bool autoMgrCheck, bool isAllEquip) const {
  if ((!IsEquipCreateManager() && !isAllEquip) || FactoryDatas.empty() || sec <= 0) return 0;
  const float pressSpeed = PressSpeed(*this);
  if (pressSpeed <= 0) return 0;

  int cakes = Truncate(static_cast<float>(sec) / pressSpeed);
  const StageInfo::Info* row = stageInfo();
  BigInt total = row != nullptr ? row->ProductPrice * cakes : 0;
  // Cakes pass the lines in order, so a slow line holds back all that follow it.
  for (const auto& [layer, line] : FactoryDatas) {
    const int worked = isAllEquip ? sec : SecondsWorked(*line, sec, autoMgrCheck);
    if (worked < 1) break;
    const float perCake =
        line->Speed() / static_cast<float>(line->OpenedSlotCount()) + kPassageSeconds;
    cakes = std::min(cakes, Truncate(static_cast<float>(worked) / perCake));
    total += line->AddValue() * cakes;
  }

  const float revenue = Me::GetHomeType(gameType).getRelatedValue(E_RELATED_TYPE::REVENUE_ADD);
  if (gameType == kMainGameType && revenue > 0) total = total * Truncate(revenue * 100) / 100;
  return total;
}

BigInt StageData::GetIdleGold(int sec, bool offline, bool isAllEquip) const {
  constexpr int kBasePrice = 2;
  /// A line that is this much faster than the press keeps up with it.
  constexpr float kKeepsUpMargin = 2;

  if ((!IsEquipCreateManager() && !isAllEquip) || FactoryDatas.empty() || sec <= 0) return 0;
  const float pressSpeed = PressSpeed(*this);
  if (pressSpeed <= 0) return 0;

  int cakes = Truncate(1 / pressSpeed * static_cast<float>(sec));
  BigInt total = BigInt(kBasePrice) * cakes;
  int worked = sec;
  for (const auto& [layer, line] : FactoryDatas) {
    if (!isAllEquip) worked = SecondsWorked(*line, worked, offline);
    if (worked < 1) break;
    if (worked < sec || pressSpeed - line->Speed() < kKeepsUpMargin) {
      const float perSecond =
          1 / (line->Speed() + kPassageSeconds) * static_cast<float>(line->OpenedSlotCount());
      cakes = std::min(cakes, Truncate(perSecond * static_cast<float>(worked)));
    }
    total += line->AddValue() * cakes;
  }
  return total;
}

}  // namespace cw
