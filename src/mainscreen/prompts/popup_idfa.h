#pragma once

#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

/// Asks for the player's consent to tracking.
class PopupIDFA : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupIDFA";

  void onClick_Allow();

  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
};

}  // namespace cw
