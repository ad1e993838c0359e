#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "events/pass/premium_pass.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class ItemPremiumPass;
class Label;
class ScrollView;

/// Sells the two premium passes of one event. In the region build they cost ad coins, elsewhere
/// real money through the store.
///
/// A store purchase may complete after the window has closed: what it grants is applied to the
/// event's record from captured values, and only the window's own part needs the window.
class PopupPremiumPass : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Event/Popuppremium";

  using popup_base_ui::Show;
  void Show(int eventType);
  int EventType() const { return _eventType; }

  /// Selects a detail cell of pass A (`aType`) or of pass B, and describes it.
  void SetDesc(ItemPremiumPass& sender, bool aType);
  void onClick_Buy_AType();
  void onClick_Buy_BType();

  void Bind(Binder& bind) override;

 private:
  /// What was bought, and where its icons fly from.
  struct Purchase {
    int eventType = 0;
    bool isB = false;
    int rowKey = 0;
    Vec2 from;
  };

  void DrawAOffer(const PremiumPass& pass);
  void DrawBOffer(const PremiumPass& pass);
  void SetUpCells(Object& grid, const std::vector<std::string>& descKeys, bool aType);
  void Buy(bool isB);
  void PayWithAdCoins(const ShopRow& row, const Purchase& purchase);
  static void Grant(const Purchase& purchase, const Handle<PopupPremiumPass>& view);
  static void Fly(const Purchase& purchase);

  int _eventType = 0;
  int currentBTypeKey = PremiumPass::BothTypeKey;
  Handle<ItemPremiumPass> aTypeLastSender;
  Handle<ItemPremiumPass> bTypeLastSender;
  bool areCellsBound = false;

  Handle<Object> AvailableContentsObject;
  Handle<Object> DisableContentsObject;
  Handle<ScrollView> aTypeScrollView;
  Handle<Object> aTypeItemGrid;
  Handle<Label> lbATypeItemDesc;
  std::vector<std::string> aTypeItemDescList;
  Handle<Label> lbATypePrice;
  Handle<Button> btnATypeBuy;
  Handle<Object> bTypeItemGrid;
  Handle<Label> lbBTypeItemDesc;
  std::vector<std::string> bTypeItemDescList;
  Handle<Label> lbBTypePrice;
  Handle<Object> bTypeLastPriceObject;
  Handle<Label> lbBTypeLastPrice;
  Handle<Button> btnBTypeBuy;
  Handle<Object> spATypeAdIcon;
  Handle<Object> spBTypeAdIcon;
};

}  // namespace cw
