#pragma once

#include <string_view>
#include <vector>

#include "shop/focus_tap_index_data.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Grid;
class PopupBaseTapButton;
class PopupShopBaseNestedTap;
class PopupShopCardTable;
class TutorialArrow;

/// The shop: packages, cards and chests, currencies and VIP, each on a tab that is built from the
/// "Shop" table when the window is shown.
class PopupShop : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/PopupShop";

  /// Null while the shop is closed.
  static PopupShop* Current();

  using popup_base_ui::Show;
  /// A tab that is not on show gives way to the first that is. `isShowArrows` changes nothing.
  void Show(bool isShowArrows, Action onShopClose, FocusTapIndexData focusTapIndex);
  /// Tabs count from 0.
  void OnTapChanged(int tapIndex);
  void SwitchNotice(int tapIndex, bool isOn);
  /// Redraws every tab and its red dot.
  void UpdatePopupShop();
  /// A chest's purchase was refused.
  void EndBuy();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

  /// The chest that the list scrolls to.
  int DetailFocusIndex = 0;
  /// The tutorial's chest was taken while the stage race is open.
  bool openRacePopop = false;

 private:
  struct Tab {
    FocusTapIndexData kind;
    Handle<PopupBaseTapButton> button;
    Handle<PopupShopBaseNestedTap> content;
  };

  void BuildTabs();
  void AddTab(FocusTapIndexData kind, PopupShopBaseNestedTap& content);
  PopupShopBaseNestedTap* BuildContent(FocusTapIndexData kind);
  PopupShopBaseNestedTap* BuildPackageTab();
  PopupShopBaseNestedTap* BuildGachaBoxTab();
  PopupShopBaseNestedTap* BuildCurrencyTab();
  PopupShopBaseNestedTap* BuildVipTab();
  void FocusTab(FocusTapIndexData kind);
  Routine CountDown();

  Handle<Grid> tapParentGrid;
  Handle<Object> contentParentTransform;
  Handle<Object> offerwall;
  Handle<Object> exitButton;

  std::vector<Tab> tabs;
  Handle<PopupShopCardTable> randomCardContent;
  Signal<std::string_view, int> onTimeChanged;
  RoutineHandle timerRoutine;
  bool isClearTutorialFreeGacha = false;
  Handle<TutorialArrow> exitTutorialArrow;
};

}  // namespace cw
