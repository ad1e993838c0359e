#pragma once

#include <string_view>
#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Grid;
class ItemRelated;
class ItemRelatedStat;
class ItemRelatedTotalStat;
class PopupCardInevntoryItem;

/// The card sets: a list of all, the detail of one, and the bonuses that they add up to.
class PopupRelated : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupRelated";

  void ShowRelatedPopup();
  /// Closes the popup, whichever view it shows.
  void HideRelatedPopup();

  void ShowDetailRelated(int idx);
  void HideDetailRelated();
  /// Does nothing while no set is open.
  void redrawDetailInfo();

  void ShowRelatedTotalPopup();
  void HideRelatedTotalPopup();

  /// Steps back by one view.
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  /// The header flies in from a world position, then the cards and bonuses pop up in turn.
  void StartReveal(Vec2 from);

  Handle<Object> objNormal;
  Handle<Grid> grid;
  Handle<Object> itemModel;
  std::vector<Handle<ItemRelated>> listRelated;

  Handle<Object> objDetail;
  Handle<Object> detailBG;
  Handle<Object> transHead;
  Handle<ItemRelated> detailRelated;
  std::vector<Handle<PopupCardInevntoryItem>> detailListCard;
  Handle<Grid> detailGridStat;
  Handle<Object> statModel;
  std::vector<Handle<ItemRelatedStat>> listStat;

  Handle<Object> popupTotal;
  /// First the revenue bonus, then the upgrade discount.
  std::vector<Handle<ItemRelatedTotalStat>> listTotalStat;
  bool isTotalSet = false;
};

}  // namespace cw
