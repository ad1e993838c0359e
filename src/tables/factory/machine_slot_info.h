#pragma once

#include <string>

#include "tables/source/keyed_table.h"

namespace cw {

/// Each animation has a front part and, unless its name is empty, a back part.
struct MachineSlotRow : BaseInfo::BaseDataInfo {
  int Idx = 0;
  /// The drawing layers of a product that enters and that leaves the slot.
  std::string Input_Layer;
  std::string Output_Layer;
  int Output_Layer_Num = 0;
  std::string idle_ani_f;
  std::string idle_ani_b;
  std::string run_ani_f;
  std::string run_ani_b;
  std::string addon_idle_ani_f;
  std::string addon_idle_ani_b;
  std::string addon_run_ani_f;
  std::string addon_run_ani_b;
};

/// How the slots of each machine are drawn ("Machine_Slot").
class MachineSlotInfo : public KeyedTable<MachineSlotRow> {
 private:
  void ReadColumns(RowReader& row, Info& info) override;
};

}  // namespace cw
