/*
 * Opens the popup and has its PackageComponent draw the offer and ask for the close.
 */
#include "shop/packages/popup_starter_package.h"

#include "core/game_type.h"
#include "engine/scene/scene.h"
#include "shop/packages/package_component.h"

namespace cw {

CW_COMPONENT(PopupStarterPackage);

void PopupStarterPackage::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("component", component);
  bind.Ref("lbPackEvent", lbPackEvent);
}

void PopupStarterPackage::SetData() {
  Show();
  component->SetData(false);
  // A handle can be tested, should the call come after the popup is gone.
  component->OnClose = [popup = Handle<PopupStarterPackage>(this)] {
    if (popup) popup->OnClickClose();
  };
  lbPackEvent->SetActive(IsEventGame());
}

}  // namespace cw
