/*
 * Copies the columns of a machine row into its record, and resolves the stored text keys through
 * Localize at each call, so the record holds keys and not translated text.
 */
#include "tables/factory/machine_info.h"

#include "engine/data/localization.h"

namespace cw {

std::string MachineRow::MachineName() const { return Localize(MachineNameKey); }

std::string MachineRow::MachineDescString() const { return Localize(MachineDes); }

int MachineRow::CardAt(int position) const {
  // The list's positions carry the meaning, so a row with two cards has a manager and a machine
  // card, and gives -1 for the slot and special cards.
  const int* card = ElementAt(CardIdx, position);
  return card != nullptr ? *card : -1;
}

void MachineInfo::ReadColumns(RowReader& row, Info& info) {
  info.Name = row.Text("name");
  info.Layer = row.Text("layer");
  info.Order = row.Int("order");
  info.Broken_img = row.Text("broken_img");
  info.Default_Ani_Name = row.Text("default_ani_name");
  info.Addon_Ani_Name = row.Text("addon_ani_name");
  info.Spine_File_Name = row.Text("spine_file_name");
  info.MachineImg = row.Text("machine_img");
  info.CardIdx = row.IntList("card_idx");
  info.MachineNameKey = row.Text("machine_name_key");
  info.MachineDes = row.Text("machine_des");
}

}  // namespace cw
