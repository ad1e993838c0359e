#pragma once

/// The ids that have a meaning of their own, and the id range of each kind of design row.
namespace cw::DataIndex {

/// A price paid by waiting, or by watching an ad.
inline constexpr int TimeIdx = 999;
/// Paid gems.
inline constexpr int CashIdx = 10000;
inline constexpr int FreeCashIdx = 10001;
inline constexpr int GoldIdx = 10100;
inline constexpr int FreeNutIdx = 10200;
inline constexpr int UpgradeCardItem = FreeNutIdx;
inline constexpr int AccureAdsTimeItemIdx = 10302;
inline constexpr int FirstTimeWarpIdx = 10400;
inline constexpr int LastTimeWarpIdx = 10499;
inline constexpr int PartTimeManagerIdx = 10601;
inline constexpr int TicketIdx = 10701;
inline constexpr int SeedCoinIdx = 10801;
inline constexpr int AdCoinIdx = 10901;
/// The event pass value; the points that an event's station makes are `EventScoreIdx`.
inline constexpr int EventPointIdx = 11001;
inline constexpr int EventScoreIdx = 11002;
inline constexpr int MoldManagerIdx = 50001;

// Both bounds of a range lie outside it.
inline constexpr int StageMinIdx = 19999;
inline constexpr int StageMaxIdx = 30000;
inline constexpr int ProductMinIdx = 29999;
inline constexpr int ProductMaxIdx = 40000;
inline constexpr int MachineMinIdx = 39999;
inline constexpr int MachineMaxIdx = 50000;
inline constexpr int CardMinIdx = 49999;
inline constexpr int CardMaxIdx = 60000;
inline constexpr int QuestMinIdx = 59999;
inline constexpr int QuestMaxIdx = 70000;
inline constexpr int ChestMinIdx = 89999;
inline constexpr int ChestMaxIdx = 100000;
inline constexpr int ShopMinIdx = 100000;
inline constexpr int ShopMaxIdx = 199999;

/// A stage's id is this plus its number.
inline constexpr int StageBaseIdx = 20100;
inline constexpr int FirstStageIdx = StageBaseIdx + 1;

inline constexpr int VipShopIndex = 110501;
inline constexpr int VipEventShopIndex = 110502;
inline constexpr int RouletteCoinShopIdx = 110801;
/// A row of the package table.
inline constexpr int LastPassPackIdx = 200006;

constexpr bool IsCash(int idx) { return idx == CashIdx || idx == FreeCashIdx; }
constexpr bool IsNut(int idx) { return idx == FreeNutIdx; }
/// Gold is none: it belongs to the stage, not to the inventory.
constexpr bool IsCurrency(int idx) { return IsCash(idx) || IsNut(idx); }
constexpr bool IsTimeWarp(int idx) { return idx >= FirstTimeWarpIdx && idx <= LastTimeWarpIdx; }
constexpr bool IsAccureTimeItem(int idx) { return idx == AccureAdsTimeItemIdx; }
constexpr bool IsCard(int idx) { return idx > CardMinIdx && idx < CardMaxIdx; }
constexpr bool IsChest(int idx) { return idx > ChestMinIdx && idx < ChestMaxIdx; }
constexpr bool IsTime(int idx) { return idx == TimeIdx; }

}  // namespace cw::DataIndex
