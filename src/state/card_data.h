#pragma once

#include "tables/cards/card_info.h"
#include "tables/cards/card_upgrade_info.h"

namespace cw {

/// A card the player owns. Its copies are items of the record, under the card's id.
class CardData {
 public:
  static constexpr int UnEquipIdx = -1;

  CardData(int gameType, int idx) : Idx(idx), gameType(gameType) {}

  const CardInfo::Info* cardInfo() const;
  const CardUpgradeInfo::Info* upgradeInfo() const;
  CARDTYPE Type() const;
  int BonusValue() const;

  /// The copies owned.
  int Exp() const;
  int NeedCardCount() const;
  int NeedItemIdx() const;
  int NeedItemCount() const;
  bool IsMaxLevel() const;
  bool IsEnoughCardCount() const { return Exp() >= NeedCardCount(); }
  bool IsEnoughUpgradeItemCount() const;
  bool PossibleLevelup() const;
  /// Pays for a level and takes it. Test `PossibleLevelup` first.
  void AddLevel();

  /// The caller also tells the line who its manager is.
  void Equip(int layerIndex);
  void UnEquip() { Equip(UnEquipIdx); }

  int Idx;
  int Level = 1;
  int FactoryLayer = UnEquipIdx;
  bool IsNew = false;
  int gameType;
  /// The machine that the card is seated at, or -1. Not stored.
  int batchMachineIdx = -1;
};

}  // namespace cw
