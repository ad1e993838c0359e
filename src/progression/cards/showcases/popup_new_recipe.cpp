/*
 * Opens the popup and fills it with the gift picture and name of one product; Bind must have run
 * first, as Show dereferences both handles.
 */
#include "progression/cards/showcases/popup_new_recipe.h"

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/factory/product_info.h"

namespace cw {

CW_COMPONENT(PopupNewRecipe);

void PopupNewRecipe::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("SpriteCake", SpriteCake);
  bind.Ref("LabelCake", LabelCake);
}

void PopupNewRecipe::Show(const ProductRow& pInfo) {
  Show();
  SpriteCake->SetPicture(pInfo.getGiftImg());
  LabelCake->SetText(pInfo.ProductName());
}

}  // namespace cw
