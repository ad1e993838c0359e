#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// One thing that a premium pass gives, in the pass's row of details. A tap selects it, and the
/// popup describes it.
///
/// Its template may name, as `amount`, the tuning value of the "Define" table that says how much
/// it gives; the amount is shown on the cell and fills the description's "{0}".
class ItemPremiumPass : public Component {
 public:
  /// Finds the parts: its own sprite, "icon_item1" and "Item_Light".
  void Init();
  void SetItem(std::string_view desc_Key);
  void SetItemSelected(bool isOn);

  /// The description, in the current language.
  std::string Description() const;
  const std::string& DescKey() const { return descKey; }

  void Bind(Binder& bind) override;

 private:
  int Amount() const;

  Handle<Sprite> spBG;
  Handle<Sprite> spIcon;
  Handle<Object> spSelectedBG;
  Handle<Label> lbAmount;
  std::string descKey;
  std::string amountName;
  std::string amountPrefix = "+";
};

}  // namespace cw
