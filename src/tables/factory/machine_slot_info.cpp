/*
 * Copies the drawing layers and animation names of a slot row into its record. The back parts are
 * read as optional text because a slot may have none, while the front parts and layers use the
 * plain read.
 */
#include "tables/factory/machine_slot_info.h"

namespace cw {

void MachineSlotInfo::ReadColumns(RowReader& row, Info& info) {
  info.Idx = info.key;
  info.Input_Layer = row.Text("input_layer");
  info.Output_Layer = row.Text("output_layer");
  info.Output_Layer_Num = row.Int("output_layer_num");
  info.idle_ani_f = row.Text("idle_ani_f");
  info.idle_ani_b = row.OptionalText("idle_ani_b");
  info.run_ani_f = row.Text("run_ani_f");
  info.run_ani_b = row.OptionalText("run_ani_b");
  info.addon_idle_ani_f = row.Text("addon_idle_ani_f");
  info.addon_idle_ani_b = row.OptionalText("addon_idle_ani_b");
  info.addon_run_ani_f = row.Text("addon_run_ani_f");
  info.addon_run_ani_b = row.OptionalText("addon_run_ani_b");
}

}  // namespace cw
