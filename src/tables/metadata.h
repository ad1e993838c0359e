#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/base/signal.h"

namespace cw {

class AdDoubleInfo;
class BingoSpinInfo;
class CardInfo;
class CardTypeRatioInfo;
class CardUpgradeInfo;
class ChestInfo;
class DailyRewardInfo;
class DefineInfo;
class EventInvestInfo;
class EventPeriodInfo;
class EventPointInfo;
class EventPointMakerInfo;
class EventPointPassInfo;
class EventRouletteInfo;
class EventUpgradeValueInfo;
class GachaPercentageInfo;
class ItemInfo;
class LocalPushInfo;
class MachineInfo;
class MachineSlotInfo;
class MoldSpeedInfo;
class PackageInfo;
class ProductInfo;
class QuestInfo;
class RelatedInfo;
class RelatedStatInfo;
class RelayRaceInfo;
class Routine;
class ShopInfo;
class StageCollectionInfo;
class StageInfo;
class StageTimeAttackInfo;
class UpgradeLayerAddInfo;
class UpgradeSlotInfo;
class UpgradeValueInfo;

/// Where a load shows its progress.
class LoadingView {
 public:
  virtual void Show() = 0;
  virtual void SetProgress(float fraction) = 0;

 protected:
  ~LoadingView() = default;
};

/// Every design table, and the loader that fills them at start-up.
///
/// A table is empty until loaded and read-only afterwards. Its rows stay where they are for the
/// rest of the run, so they may be kept by pointer. Each table is the `PerRun` object of its class.
class Metadata {
 public:
  static constexpr std::array<std::string_view, 11> Languages = {"en", "ko", "es", "de", "fr", "it",
                                                                 "pt", "ru", "tw", "ja", "ms"};
  static constexpr int LastIdx = -1;

  static const DefineInfo& Define();
  static const LocalPushInfo& LocalPush();

  // tables/factory/
  static const MoldSpeedInfo& MoldSpeed();
  static const UpgradeLayerAddInfo& UpgradeLayerAdd();
  static const UpgradeSlotInfo& UpgradeSlot();
  static const UpgradeValueInfo& UpgradeValue();
  static const ProductInfo& Product();
  static const MachineInfo& Machine();
  static const MachineSlotInfo& MachineSlot();

  // tables/stages/
  static const StageInfo& Stage();
  static const QuestInfo& Quest();
  static const StageCollectionInfo& StageCollection();
  static const StageTimeAttackInfo& StageTimeAttack();
  static const RelayRaceInfo& RelayRace();

  // tables/cards/
  static const CardInfo& Card();
  static const CardUpgradeInfo& CardUpgrade();
  static const CardTypeRatioInfo& CardTypeRatio();
  static const cw::RelatedInfo& RelatedInfo();
  static const cw::RelatedStatInfo& RelatedStatInfo();

  // tables/rewards/
  static const ItemInfo& Item();
  static const ChestInfo& Chest();
  static const GachaPercentageInfo& GachaPercentage();
  static const DailyRewardInfo& DailyReward();
  /// Writable for the debug panel, which can fix the reels.
  static BingoSpinInfo& BingoSpin();

  // tables/shop/
  static const ShopInfo& Shop();
  static const PackageInfo& Package();
  static const AdDoubleInfo& AdDouble();

  // tables/events/
  static const EventPeriodInfo& EventPeriod();
  static const EventPointInfo& EventPoint();
  static const EventPointMakerInfo& EventPointMaker();
  static const EventUpgradeValueInfo& EventUpgradeValue();
  static const EventRouletteInfo& EventRoulette();
  static const EventInvestInfo& EventInvest();
  static const EventPointPassInfo& EventPointPass();

  /// Reads the highest press and line levels from their tables.
  static void ParseMaxLevels();
  /// Reads the first and last line from the line table.
  static void SetDatas();
  /// The highest press and line levels that may be bought; 1 before the load.
  static int MoldMaxLevel();
  static int UpgradeMaxLevel();
  static int FirstLayerIdx();
  static int LastLayerIdx();

  /// Loads one table a frame, then tells `onEndLoadData` whether all but "Define" were sound.
  /// Either argument may be null; `screen` must outlive the routine.
  static Routine Init(LoadingView* screen, std::function<void(bool)> onEndLoadData);
  /// The same load within one call, for tests and tools.
  static bool LoadNow();
  static bool IsMetadataLoadSucceed();
  static void SetMetadataLoadSucceed(bool succeeded);

  /// Raised whenever "Define" has been read, for whoever keeps copies of its values.
  static Signal<>& DefineParsed();
  /// Raised by the last steps of a load, once for each sprite folder worth preloading.
  static Signal<std::string_view>& SpriteFolderWanted();
  /// Raised by `UpdateLoading`, for the main screen to take its loading screen down.
  static Signal<>& LoadingScreenDone();

  /// Reads "Define" ahead of the load, which then skips it.
  static void PreloadDefine();
  static void ReloadRemoteCachedDatas();
  static bool CheckDataCounts();
  static void UpdateLoading();
  static void ClearDatas();
  static void Reset() {}
};

}  // namespace cw
