#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "drive/finger.h"
#include "engine/data/big_int.h"

namespace cw {

class Driver;
class FactoryMgr;
class Object;
class StageData;

/// The auto-player on the bare floor: it claims quests, clears the stage, hires, spends its gold
/// like a thrifty player, and works the press and the lines that have no manager.
class FloorPlayer {
 public:
  explicit FloorPlayer(Driver& driver);

  /// One step; false when there is nothing to do but wait.
  bool Act();
  /// At the start of a sitting: the daily gift, the share, the income boost and the shop's free
  /// chests are looked at once each.
  void LookForOffers();
  /// Taps that HUD button at the next step.
  void Visit(std::string_view button);
  /// No stage follows this one in its game.
  static bool IsLastStage(const StageData& stage);

 private:
  /// Something to buy, and the taps that buy it.
  struct Purchase {
    BigInt price;
    std::function<bool()> buy;
    /// What it adds to the takings of one press cycle, in millionths of a gold coin.
    BigInt gain;
  };

  bool ClaimQuest();
  bool ClaimTimeAttack();
  bool ClearStage();
  bool Hire();
  /// A card at work, or one for a quest that asks for a card's level or for nuts spent.
  bool LevelACard();
  bool TakeVisit();
  bool BuyOneAtATime();
  bool Spend();
  bool Work();

  /// Lines, slots and the levels that a quest asks for, which a thrifty player saves for.
  std::vector<Purchase> Goals();
  std::vector<Purchase> Levels();
  /// The level that raises the takings most for its price, or for a quest that counts levels or
  /// milestones on any line, the cheapest.
  std::optional<Purchase> NextLevel();
  /// Nothing for a line at its last level.
  std::optional<Purchase> LevelOf(int layer);
  static BigInt GainOf(int layer);
  /// The press (0) or the line whose levels a quest on show asks for.
  static std::optional<int> WantedLayer();
  bool BuySlot(const Object& slot);
  bool BuyLevel(int layer);
  /// Taps a floor object, or first pans the floor towards it.
  bool Reach(const Object& object);

  static FactoryMgr& Floor();
  static StageData& Stage();

  Driver& driver;
  Finger finger;
  std::vector<std::string_view> visits;
  std::int64_t lastInventoryFrame = 0;
  /// The price of the purchase being saved for, and what went to cheaper levels meanwhile.
  BigInt savingFor;
  BigInt spentWhileSaving;
};

}  // namespace cw
