#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// One line of what a chest may hold: an icon, and how many.
class ChestUIItem : public Component {
 public:
  /// "3 ~ 5", or one number where both are the same.
  static std::string RangeText(int min, int max);

  void Show(std::string_view spriteName, std::string_view value);
  /// Keeps the icon.
  void Show(std::string_view value);
  void Hide();

  /// Takes the references `spIcon` and `LabelValue`.
  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> spIcon;
  Handle<Label> LabelValue;
};

}  // namespace cw
