/*
 * Declares a popup for a single product: callers pass a row to Show, and the popup keeps no
 * reference to it afterwards.
 */
#pragma once

#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;
class Sprite;
struct ProductRow;

/// Announces a new cake.
class PopupNewRecipe : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupNewRecipe";

  using popup_base_ui::Show;
  void Show(const ProductRow& pInfo);

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> SpriteCake;
  Handle<Label> LabelCake;
};

}  // namespace cw
