#pragma once

#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/data/big_int.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class InvestPage;
class Label;
class PointPassPage;
class RoulettePage;
class Sprite;

enum class E_USEPOINTTYPE { E_ROULETTE, E_INVEST, E_POINTPASS, MAX };

/// The window in which an event's points are spent: the tabs and the frame around three pages.
///
/// The roulette and the investments work in the event's game, the pass in the main game. A page
/// that is in the wrong game is covered by a button that switches, and the window stays open
/// across the switch.
class PopupUseEventPoint : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupUseEventPoint";

  using popup_base_ui::Show;
  void Show(int type);
  int eventType() const { return shownEvent; }

  /// Ignored while the wheel spins, unless `isInit`.
  void setTap(E_USEPOINTTYPE tap, bool isInit = false);
  void onClick_GoHome();
  /// Ignored while the wheel spins.
  void OnClickClose() override;

  // For the premium pass, after a purchase.
  void unlockPremium();
  void redrawPointPassItem();
  void redrawPointPassAlarmPos();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// The game in which the page on show works.
  int GameOfPage() const;
  void FollowPoints();
  void updatePoint(const BigInt& point);
  void DrawTabs();
  void DrawCover();
  void DrawRedDot();

  int shownEvent = 0;
  E_USEPOINTTYPE mCurrentTap = E_USEPOINTTYPE::E_ROULETTE;

  Handle<Label> lbTitle;
  std::vector<Handle<Button>> btnTaps;
  std::vector<Handle<Object>> nodeTaps;
  Handle<Object> pointPassTapRedDotObject;
  Handle<RoulettePage> roulette;
  Handle<InvestPage> investments;
  Handle<PointPassPage> pass;

  Handle<Object> eventCurrencyInfoObject;
  Handle<Sprite> eventCurrencySprite;
  Handle<Label> lbEventPoint;
  Handle<Object> eventLeftTimeInfoObject;
  Handle<Label> eventLeftTimeInfoLabel;

  Handle<Object> disablePanel;
  Handle<Label> disableInfoLabelHome;
  Handle<Label> disableInfoLabel;
  Handle<Label> disableButtonLabel;
};

}  // namespace cw
