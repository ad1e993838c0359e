/*
 * Shows the body of a line's machine as its table row describes it. Init finds the row and loads
 * the skeleton, after which UpdateAnimations picks the clip; without a row, the latter does
 * nothing and the getters that read the row return fixed defaults.
 */
#include "floor/machines/factory_machine.h"

#include "core/const_string.h"
#include "engine/anim/rig.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "tables/factory/machine_info.h"
#include "tables/metadata.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {

CW_COMPONENT(FactoryMachine);

void FactoryMachine::Bind(Binder& bind) { bind.Ref("Player", Player); }

void FactoryMachine::Init(int idx, std::string_view topping) {
  info = Metadata::Machine().GetInfo(idx);
  if (info == nullptr) return;
  strTopping = topping;
  Player->SetData(TycoonResources::GetInstance().GetLoadSpineData(
      "Spine/Machine/Machine_" + info->Name, info->Spine_File_Name));
}

void FactoryMachine::UpdateAnimations(bool isAddon) {
  if (info == nullptr) return;
  const std::string& pattern = isAddon ? info->Addon_Ani_Name : info->Default_Ani_Name;
  // The topping fills the placeholder in the pattern: "Run_{0}" with "A" would play "Run_A".
  // Without a topping the pattern is already the clip's name and is played as it stands.
  Player->Play(strTopping.empty() ? pattern : Format(pattern, strTopping), /*loop=*/true);
}

std::string FactoryMachine::DefaultImage() const { return info != nullptr ? info->Broken_img : ""; }

std::string FactoryMachine::Layer() const {
  return info != nullptr ? info->Layer : std::string(ConstString::SortingLayerRailObject);
}

int FactoryMachine::order() const { return info != nullptr ? info->Order : 1; }

const std::string& FactoryMachine::RendererSortingLayer() const { return Player->SortingLayer(); }

void FactoryMachine::SetRendererSortingLayer(std::string_view layer) {
  Player->SetSortingLayer(layer);
}

}  // namespace cw
