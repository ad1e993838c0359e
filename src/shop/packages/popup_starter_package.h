#pragma once

#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class PackageComponent;

/// The running offer as a popup, at the start and from its indicator.
class PopupStarterPackage : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupStarterPackage";

  void SetData();

  void Bind(Binder& bind) override;

 private:
  Handle<PackageComponent> component;
  Handle<Object> lbPackEvent;
};

}  // namespace cw
