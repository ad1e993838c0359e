#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/source/keyed_table.h"

namespace cw {

struct MachineRow : BaseInfo::BaseDataInfo {
  static constexpr std::string_view MachinePrefab = "Prefabs/Factory/Machine/Machine";
  static constexpr std::string_view SlotPrefab = "Prefabs/Factory/Slot/Machine_Slot";

  /// Each is -1 where the machine has no such card.
  int ManagerCardIdx() const { return CardAt(0); }
  int MachineCardIdx() const { return CardAt(1); }
  int SlotCardIdx() const { return CardAt(2); }
  int SpecialCardIdx() const { return CardAt(3); }

  std::string MachineName() const;
  std::string MachineDescString() const;

  /// Names the machine's animation resources.
  std::string Name;
  std::string Layer;
  int Order = 0;
  std::string Broken_img;
  std::string Default_Ani_Name;
  std::string Addon_Ani_Name;
  std::string Spine_File_Name;
  std::string MachineImg;
  std::vector<int> CardIdx;
  std::string MachineNameKey;
  std::string MachineDes;

 private:
  int CardAt(int position) const;
};

/// The art, texts and cards of each machine ("Machine").
class MachineInfo : public KeyedTable<MachineRow> {
 private:
  void ReadColumns(RowReader& row, Info& info) override;
};

}  // namespace cw
