/*
 * Binds the object that ContentParent() dereferences, so binding must come before any content.
 */
#include "shop/tabs/popup_shop_base_nested_tap.h"

#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(PopupShopBaseNestedTap);

void PopupShopBaseNestedTap::Bind(Binder& bind) {
  bind.Ref("ContentParentTransform", ContentParentTransform);
}

}  // namespace cw
