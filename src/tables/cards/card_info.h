#pragma once

#include <map>
#include <string>

#include "tables/source/base_info.h"
#include "tables/table_types.h"

namespace cw {

struct CardRow : BaseInfo::BaseDataInfo {
  bool IsEventCard() const { return EventType != EVENT_TYPE::NONE; }

  /// The stem of the animation names. An event card's depends on the current game.
  std::string AniPath() const;
  std::string GetAni_Idle() const { return AniPath() + "_01_Idle"; }
  std::string GetAni_Show() const { return AniPath() + "_01_Show"; }
  std::string GetAni_Run() const { return AniPath() + "_01_Run"; }
  /// The animation for a card's face (`card`), or for the figure on its own.
  std::string GetAniPath(bool card) const;

  static std::string GetManagerPrefabPath();
  std::string PrefabPath() const;
  std::string Name() const;
  /// True while the card is NOT owned, so that the inventory sorts owned cards first.
  bool ExistValue() const;

  EVENT_TYPE EventType = EVENT_TYPE::NONE;
  CARDTYPE Type = CARDTYPE::MOLD;
  std::string ani;
  /// The item paid in the shop's random offer; -1 if the card is never offered.
  int PriceType = 0;
  int PriceValue = 0;
  /// The card's machine, or -1. The press manager has its own id here.
  int EquipMachineIdx = -1;
};

/// Every card ("Card"). Needs the machine table to be loaded first.
class CardInfo : public BaseInfo {
 public:
  using Info = CardRow;

  const Info* GetInfo(int idx) const;
  /// In ascending idx.
  const std::map<int, Info>& Infos() const { return infos; }
  /// Any card of the kind, each as likely as the next; null, and logged, if there is none.
  const Info* GetRandomSelect(CARDTYPE type) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::map<int, Info> infos;
};

}  // namespace cw
