#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "shop/focus_tap_index_data.h"

namespace cw {

class FreeItemButton;
class Label;
class MainUI;
class Sprite;
class Tween;

/// The fixed frame around the floor: the counters at the top, the menu at the bottom and the plain
/// buttons between. Nothing here polls: whoever changes a value asks for the redraw.
class HudBar : public Component {
 public:
  /// Takes on the current record: its upgrade item, and what its tutorial has unlocked.
  void Init();
  void DrawStage();

  /// Null for an item that has no counter.
  Label* CounterOf(int itemIdx) const;
  void DrawAdCoin(std::optional<std::string_view> text);
  void DrawFreeItem(bool init);
  void DrawShareButton();
  void DrawInventoryRedDot();
  void ShowCollectionRedDot(bool shown);

  void ShowGoShopButtons(bool shown);
  void ShowBottomMenus(bool shown);
  bool IsShopOpen() const { return isShopOpen; }
  Object& ShopButton() const { return *BtnShop; }
  Object& InventoryButton() const { return *BtnInventory; }

  /// The band of the screen that the frame leaves open over the columns of `area`: from the top
  /// of what it shows below to the bottom of what it shows above, in screen pixels.
  Rect OpenOver(const Rect& area) const;

  void SlideOut();
  void SlideIn();
  void ToggleCheatObjects();

  /// The tab that the shop button opens.
  static FocusTapIndexData DefaultShopTab();

  /// Reads the colours `vip-color` and `event-vip-color`.
  void Bind(Binder& bind) override;

 private:
  MainUI& Hub() const;
  void OnClickShop();
  void OnClickGoShop();
  void OnClickOption();
  void OnClickShare();
  void OnClickInventory();
  void OnClickWorldmapPopup();
  void OnClickDailyReward();
  /// A tap on a currency's count does nothing.
  void OnClickGold() {}
  void OnClickBolt() {}
  void OnClickCash() {}

  Handle<Label> LabelStage;
  Handle<Label> LabelGold;
  Handle<Label> LabelCash;
  Handle<Label> LabelCard;
  Handle<Sprite> cardIcon;
  Handle<Label> LabelAdCoin;
  Handle<Object> AdCoinNormalContents;
  Handle<Object> AdCoinVipContents;
  Handle<Sprite> spAdCoinVipBG;
  Color vipColor;
  Color eventVipColor;

  Handle<Object> frameTop;
  Handle<Object> frameBottom;
  Handle<Object> BtnShop;
  Handle<Object> BtnInventory;
  Handle<Object> btnBuyGems;
  Handle<FreeItemButton> BtnShopAds;
  Handle<Label> LabelShareRewardValue;
  Handle<Object> inventoryRedDotObject;
  Handle<Object> collectionRedDot;

  std::vector<Handle<Object>> bottomMenus;
  std::vector<Handle<Tween>> UITweeners;
  /// How far each row slides as its template has it, before a safe area's inset is added.
  std::vector<Vec2> slideBy;
  std::vector<Handle<Object>> CheatUIObjects;
  bool isShopOpen = false;
};

}  // namespace cw
