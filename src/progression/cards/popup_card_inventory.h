#pragma once

#include <string_view>
#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class Grid;
class PopupCardInevntoryItem;
class ScrollView;
struct CardRow;

/// Every card of the current game, the owned ones first.
class PopupCardInventory : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupCardInventory";

  enum class SortType { Index, Rare };

  /// The cards that the list shows, in its order.
  static std::vector<const CardRow*> GetSortCardItems(SortType type);

  void Show() override;
  void ChangeSortType(SortType type);
  void onClick_Related();
  /// Would fill the inventory with every card; the inventory lists only what the player owns, so
  /// it adds nothing.
  void AddAllCard() {}
  /// No card counts as new afterwards.
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void UpdateItems(const std::vector<const CardRow*>& cards);

  Handle<Object> cellModel;
  Handle<Grid> grid;
  Handle<ScrollView> scrollView;
  Handle<Object> btnRelated;
  Handle<Object> objRelated_reddot;
  /// Both by `SortType`.
  std::vector<Handle<Button>> checkBoxes;
  std::vector<Handle<Object>> ticks;
  std::vector<Handle<PopupCardInevntoryItem>> items;
};

}  // namespace cw
