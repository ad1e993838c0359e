#pragma once

#include <string_view>

#include "engine/data/big_int.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;
class Rig;
class Sprite;

/// The offer of the flying balloon: its gold or nuts for a video, or at once for a VIP. Its x2
/// switch leads to the double-income boost, which doubles a gold offer.
class PopupAdsCurrency : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/PopupAdsCurrency";

  /// `rewardIdx` is 0 for gold or the nut's id.
  void Show(int rewardIdx, int flyLevel);

  void OnClickAds();
  void OnClickVip();
  void OnClick_X2();
  void OnClickClose() override;

  const BigInt& Amount() const { return rValue_B; }

  void Bind(Binder& bind) override;

 private:
  using popup_base_ui::Show;
  void OnCreate() override;
  /// Rolls the amount again, with the boost as it is now.
  void Draw();
  void drawX2(bool on);
  void drawButton();
  void setReward(bool typeB);

  Handle<Rig> spineIcon_A;
  Handle<Rig> spineIcon_B;
  Handle<Sprite> spRewardIcon_A;
  Handle<Sprite> spRewardIcon_B;
  Handle<Object> spRewardIcon_A_X2;
  Handle<Object> spRewardIcon_B_X2;
  Handle<Label> lbRewardValue_A;
  Handle<Label> lbRewardValue_B;
  Handle<Label> lbX2;
  Handle<Object> objMarkX2;
  Handle<Sprite> spX2_BG;
  Handle<Object> spX2_Icon;
  Handle<Object> btnNORMAL;
  Handle<Object> btnADS;
  Handle<Object> btnVIP;
  Handle<Object> vipBanner;

  int rIdx = 0;
  int flyLevel = 1;
  BigInt rValue_A = 0;
  BigInt rValue_B = 0;
  bool isMarkX2 = false;
  bool isAdsPlayed = false;
};

}  // namespace cw
