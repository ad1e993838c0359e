#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace cw {

class Button;
class Label;
class PopupShopCardItem;

/// Copies of three of the player's cards. They are drawn again when their time is up, and once in
/// between for a video.
class PopupShopCardTable : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/CardTable";
  static constexpr std::string_view kResetTimeId = "Reset Time";

  /// Shows the current record's offers, after drawing new ones if they are due.
  void Init();
  void OnTimeChanged(std::string_view id, int time);
  void OnResetButtonClick();
  void OnHoverOut() { InitButtons(); }

  void Bind(Binder& bind) override;

 private:
  static void OnResetComplete(const Handle<PopupShopCardTable>& table);
  void InitCards();
  void InitButtons();
  void ShowTimeLeft(int seconds);

  std::vector<Handle<PopupShopCardItem>> cardItemList;
  Handle<Object> objNoOffers;
  Handle<Label> resetWaitTimeLabel;
  Handle<Button> resetButton;
  Handle<Object> adsContent;
  Handle<Object> vipContent;
};

}  // namespace cw
