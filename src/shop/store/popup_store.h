#pragma once

#include <functional>
#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;

/// The local store's question: buy, or cancel.
class PopupStore : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupStore";

  /// `onAnswer` runs once; leaving the window in any other way than by buying cancels.
  void Ask(std::string_view priceText, std::function<void(bool bought)> onAnswer);
  void OnClickBuy();

  void Bind(Binder& bind) override;

 private:
  void Answer(bool bought);

  Handle<Label> lbPrice;
  std::function<void(bool)> answer;
};

}  // namespace cw
