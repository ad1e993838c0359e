/*
 * Fills the design tables through one ordered list of steps, then hands out the same `PerRun`
 * objects through the accessors. `Init` runs one step a frame and `LoadNow` runs them in a single
 * call; both take the list from `LoadSteps` and report `LoadState::succeeded`, which `LoadTable`
 * lowers when a table cannot be read or parsed. The closing steps derive the level limits and line
 * bounds from the filled tables and ask for sprite folders. `PreloadDefine` has an effect on a
 * load only if it runs before that load builds its list.
 */
#include "tables/metadata.h"

#include <utility>
#include <vector>

#include "core/game_consts.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "engine/scene/routine.h"
#include "tables/cards/card_info.h"
#include "tables/cards/card_type_ratio_info.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/cards/related_info.h"
#include "tables/cards/related_stat_info.h"
#include "tables/define_info.h"
#include "tables/events/event_invest_info.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/events/event_roulette_info.h"
#include "tables/events/event_upgrade_value_info.h"
#include "tables/factory/machine_info.h"
#include "tables/factory/machine_slot_info.h"
#include "tables/factory/mold_speed_info.h"
#include "tables/factory/product_info.h"
#include "tables/factory/upgrade_layer_add_info.h"
#include "tables/factory/upgrade_slot_info.h"
#include "tables/factory/upgrade_value_info.h"
#include "tables/local_push_info.h"
#include "tables/rewards/bingo_spin_info.h"
#include "tables/rewards/chest_info.h"
#include "tables/rewards/daily_reward_info.h"
#include "tables/rewards/gacha_percentage_info.h"
#include "tables/rewards/item_info.h"
#include "tables/shop/ad_double_info.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"
#include "tables/source/csv_reader.h"
#include "tables/stages/quest_info.h"
#include "tables/stages/relay_race_info.h"
#include "tables/stages/stage_collection_info.h"
#include "tables/stages/stage_info.h"
#include "tables/stages/stage_time_attack_info.h"

namespace cw {
namespace {

constexpr std::string_view kFirstLoadKey = "first_open_loading";

// What the loader remembers besides the tables themselves. The numbers are what callers get until
// the closing steps of a load replace them.
struct LoadState {
  bool succeeded = false;
  // Nothing here sets it back, so each later load of the same run leaves "Define" out as well.
  bool preloadDefine = false;
  int moldMaxLevel = 1;
  int upgradeMaxLevel = 1;
  int firstLayerIdx = 1;
  int lastLayerIdx = 10;
  Signal<> defineParsed;
  Signal<std::string_view> spriteFolderWanted;
  Signal<> loadingScreenDone;
};

LoadState& State() { return PerRun<LoadState>(); }

void LoadTable(BaseInfo& table, std::string_view resource) {
  const auto rows = CSVReader::Read(resource);
  // An unreadable resource and a failed parse end the same way: the error is logged, the load
  // counts as failed, and the remaining steps still run.
  if (rows && table.Parsing(*rows)) return;
  LogError("table {} failed to load", resource);
  State().succeeded = false;
}

/// Never fails the load: a constant that cannot be read counts as missing.
void LoadDefine() {
  const auto rows = CSVReader::Read("Define");
  // A resource that cannot be read is parsed as a table without rows, so `DefineInfo` goes through
  // its parsing either way. `succeeded` is left alone.
  if (!PerRun<DefineInfo>().Parsing(rows.value_or(TableRows())))
    LogError("table Define has errors");
}

template <class Table>
Action Load(std::string_view resource) {
  // The view is captured, not the text behind it, so the name must outlive the step. The string
  // literals in `LoadSteps` do.
  return [resource] { LoadTable(PerRun<Table>(), resource); };
}

Action PreloadSprites(std::string_view folder) {
  // Emits when the step runs, not when the list is built, so a listener has to be connected by the
  // end of the load.
  return [folder] { State().spriteFolderWanted.Emit(folder); };
}

/// Cards look up machines while they are read, and stages look up quests.
std::vector<Action> LoadSteps() {
  // The order is part of the contract: "Machine" stays ahead of "Card", and "Quest" ahead of
  // "Stage". The pass table is picked while the list is built, so a change of region during a load
  // does not affect that load.
  std::vector<Action> steps = {
      Load<MoldSpeedInfo>("Mold_Speed"),
      Load<UpgradeLayerAddInfo>("UpgradeLayer_Add"),
      Load<UpgradeSlotInfo>("Upgrade_Slot"),
      Load<UpgradeValueInfo>("Upgrade_Value"),
      Load<ProductInfo>("Product"),
      Load<MachineInfo>("Machine"),
      Load<MachineSlotInfo>("Machine_Slot"),
      Load<CardInfo>("Card"),
      Load<CardUpgradeInfo>("Upgrade_Card"),
      Load<ItemInfo>("Item"),
      Load<DailyRewardInfo>("DailyReward"),
      Load<CardTypeRatioInfo>("CardType_Ratio"),
      Load<ChestInfo>("Chest"),
      Load<ShopInfo>("Shop"),
      Load<AdDoubleInfo>("Ad_Double"),
      Load<PackageInfo>("Package"),
      Load<LocalPushInfo>("LocalPush"),
      [] { PerRun<EventPeriodInfo>().CheckEventPeriod(); },
      Load<EventPointInfo>("Event_Point"),
      Load<EventPointMakerInfo>("Event_Point_Maker"),
      Load<EventUpgradeValueInfo>("Event_Upgrade_Value"),
      Load<EventRouletteInfo>("Event_Roulette"),
      Load<EventInvestInfo>("Event_Invest"),
      Load<RelatedInfo>("Related"),
      Load<RelatedStatInfo>("Related_Stat"),
      Load<EventPointPassInfo>(GameConsts::IsChinese() ? "Event_PointPass_CN" : "Event_PointPass"),
      Load<GachaPercentageInfo>("GachaPercentage"),
      Load<RelayRaceInfo>("Relay_Race"),
      Load<BingoSpinInfo>("Spin_Bingo"),
      Load<StageCollectionInfo>("Stage_Collection"),
      Load<StageTimeAttackInfo>("Timeattack"),
      Load<QuestInfo>("Quest"),
      Load<StageInfo>("Stage"),
      [] {
        // Has to follow the line and level tables. Run before them in a first load, it would store
        // -1 for the line level limit and for both line bounds.
        Metadata::ParseMaxLevels();
        Metadata::SetDatas();
      },
      PreloadSprites("Item"),
      PreloadSprites("StageMap/MapCommon"),
  };
  // "Define" goes in front, so its constants are there before any other table is read.
  if (!State().preloadDefine) steps.insert(steps.begin(), LoadDefine);
  return steps;
}

// Folds over the comma operator, which clears the tables one by one in the order they are listed.
template <class... Tables>
void Clear() {
  (PerRun<Tables>().ClearDatas(), ...);
}

}  // namespace

const DefineInfo& Metadata::Define() { return PerRun<DefineInfo>(); }
const LocalPushInfo& Metadata::LocalPush() { return PerRun<LocalPushInfo>(); }
const MoldSpeedInfo& Metadata::MoldSpeed() { return PerRun<MoldSpeedInfo>(); }
const UpgradeLayerAddInfo& Metadata::UpgradeLayerAdd() { return PerRun<UpgradeLayerAddInfo>(); }
const UpgradeSlotInfo& Metadata::UpgradeSlot() { return PerRun<UpgradeSlotInfo>(); }
const UpgradeValueInfo& Metadata::UpgradeValue() { return PerRun<UpgradeValueInfo>(); }
const ProductInfo& Metadata::Product() { return PerRun<ProductInfo>(); }
const MachineInfo& Metadata::Machine() { return PerRun<MachineInfo>(); }
const MachineSlotInfo& Metadata::MachineSlot() { return PerRun<MachineSlotInfo>(); }
const StageInfo& Metadata::Stage() { return PerRun<StageInfo>(); }
const QuestInfo& Metadata::Quest() { return PerRun<QuestInfo>(); }
const StageCollectionInfo& Metadata::StageCollection() { return PerRun<StageCollectionInfo>(); }
const StageTimeAttackInfo& Metadata::StageTimeAttack() { return PerRun<StageTimeAttackInfo>(); }
const RelayRaceInfo& Metadata::RelayRace() { return PerRun<RelayRaceInfo>(); }
const CardInfo& Metadata::Card() { return PerRun<CardInfo>(); }
const CardUpgradeInfo& Metadata::CardUpgrade() { return PerRun<CardUpgradeInfo>(); }
const CardTypeRatioInfo& Metadata::CardTypeRatio() { return PerRun<CardTypeRatioInfo>(); }
// Inside a member of `Metadata` the bare name `RelatedInfo` means this accessor, so the class
// needs the `cw::` prefix. The same holds for `RelatedStatInfo`.
const RelatedInfo& Metadata::RelatedInfo() { return PerRun<cw::RelatedInfo>(); }
const RelatedStatInfo& Metadata::RelatedStatInfo() { return PerRun<cw::RelatedStatInfo>(); }
const ItemInfo& Metadata::Item() { return PerRun<ItemInfo>(); }
const ChestInfo& Metadata::Chest() { return PerRun<ChestInfo>(); }
const GachaPercentageInfo& Metadata::GachaPercentage() { return PerRun<GachaPercentageInfo>(); }
const DailyRewardInfo& Metadata::DailyReward() { return PerRun<DailyRewardInfo>(); }
BingoSpinInfo& Metadata::BingoSpin() { return PerRun<BingoSpinInfo>(); }
const ShopInfo& Metadata::Shop() { return PerRun<ShopInfo>(); }
const PackageInfo& Metadata::Package() { return PerRun<PackageInfo>(); }
const AdDoubleInfo& Metadata::AdDouble() { return PerRun<AdDoubleInfo>(); }
const EventPeriodInfo& Metadata::EventPeriod() { return PerRun<EventPeriodInfo>(); }
const EventPointInfo& Metadata::EventPoint() { return PerRun<EventPointInfo>(); }
const EventPointMakerInfo& Metadata::EventPointMaker() { return PerRun<EventPointMakerInfo>(); }
const EventUpgradeValueInfo& Metadata::EventUpgradeValue() {
  return PerRun<EventUpgradeValueInfo>();
}
const EventRouletteInfo& Metadata::EventRoulette() { return PerRun<EventRouletteInfo>(); }
const EventInvestInfo& Metadata::EventInvest() { return PerRun<EventInvestInfo>(); }
const EventPointPassInfo& Metadata::EventPointPass() { return PerRun<EventPointPassInfo>(); }

void Metadata::ParseMaxLevels() {
  State().moldMaxLevel = MoldSpeed().MaxLevel() - 1;
  // One below the top row: a curve whose last level is 100 gives 99.
  State().upgradeMaxLevel = UpgradeValue().MaxLevel() - 1;
}

void Metadata::SetDatas() {
  // These are the keys of the first and last rows in file order, not the smallest and largest. A
  // table without rows replaces the defaults 1 and 10 with -1.
  State().firstLayerIdx = UpgradeLayerAdd().FirstIdx();
  State().lastLayerIdx = UpgradeLayerAdd().LastIdx();
}

int Metadata::MoldMaxLevel() { return State().moldMaxLevel; }
int Metadata::UpgradeMaxLevel() { return State().upgradeMaxLevel; }
int Metadata::FirstLayerIdx() { return State().firstLayerIdx; }
int Metadata::LastLayerIdx() { return State().lastLayerIdx; }

Routine Metadata::Init(LoadingView* screen, std::function<void(bool)> onEndLoadData) {
  if (screen != nullptr) screen->Show();
  // Steps only ever lower the flag, so it must be raised before the first of them; otherwise an
  // earlier failure would carry over into this load.
  State().succeeded = true;
  const std::vector<Action> steps = LoadSteps();
  const auto fullCount = static_cast<float>(steps.size());
  for (std::size_t count = 0; count < steps.size(); ++count) {
    // Counts the steps already finished: with 40 steps, the one at index 10 starts at 10 / 40 =
    // 0.25. The loop therefore never shows 1, which is set after it.
    if (screen != nullptr) screen->SetProgress(static_cast<float>(count) / fullCount);
    steps[count]();
    // Gives the frame back after each step, so the screen can redraw between tables.
    co_await EndOfFrame();
  }
  if (screen != nullptr) {
    screen->SetProgress(1);
    co_await EndOfFrame();
  }
  // Without a callback the routine ends here, and the first-load mark is neither read nor written.
  if (!onEndLoadData) co_return;

  Preferences& preferences = Host::Current().preferences;
  // The first load to get this far stores the mark and reports at once. Later ones, in this run or
  // another, pass through a wait of zero seconds before they report.
  if (preferences.GetInt(kFirstLoadKey) == 0) {
    preferences.SetInt(kFirstLoadKey, 1);
  } else {
    co_await Seconds(0);
  }
  onEndLoadData(State().succeeded);
}

// Runs the steps in the same order as `Init`, but touches no screen, callback or first-load mark.
bool Metadata::LoadNow() {
  State().succeeded = true;
  for (const Action& step : LoadSteps()) step();
  return State().succeeded;
}

bool Metadata::IsMetadataLoadSucceed() { return State().succeeded; }

// Holds until the next load begins, which raises the flag again.
void Metadata::SetMetadataLoadSucceed(bool succeeded) { State().succeeded = succeeded; }

Signal<>& Metadata::DefineParsed() { return State().defineParsed; }

Signal<std::string_view>& Metadata::SpriteFolderWanted() { return State().spriteFolderWanted; }

Signal<>& Metadata::LoadingScreenDone() { return State().loadingScreenDone; }

void Metadata::PreloadDefine() {
  LoadDefine();
  // Set whether or not the read had errors, so a load does not try "Define" a second time.
  State().preloadDefine = true;
}

// Reads no table itself; it tells the listeners to take their copies of the "Define" values again.
void Metadata::ReloadRemoteCachedDatas() { State().defineParsed.Emit(); }

// Looks at "Define" alone, the table whose errors the result of a load leaves out.
bool Metadata::CheckDataCounts() { return Define().GetCount() > 0; }

void Metadata::UpdateLoading() { State().loadingScreenDone.Emit(); }

// Destroys rows, so pointers kept into these tables must be dropped first. The level limits and
// line bounds in `LoadState` keep their values.
void Metadata::ClearDatas() {
  Clear<DefineInfo, LocalPushInfo, MoldSpeedInfo, UpgradeLayerAddInfo, UpgradeSlotInfo,
        UpgradeValueInfo, ProductInfo, MachineInfo, MachineSlotInfo, StageInfo, QuestInfo,
        StageCollectionInfo, StageTimeAttackInfo, RelayRaceInfo, CardInfo, CardUpgradeInfo,
        CardTypeRatioInfo, ItemInfo, ChestInfo, GachaPercentageInfo, DailyRewardInfo, ShopInfo,
        EventPeriodInfo, EventPointInfo, EventPointMakerInfo, EventUpgradeValueInfo,
        EventRouletteInfo, EventInvestInfo, EventPointPassInfo>();
}

}  // namespace cw
