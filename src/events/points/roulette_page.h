#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "events/points/roulette.h"

namespace cw {

class Button;
class Label;
class Rig;
class RotationTween;
class Sprite;

/// The roulette page of the event window. The point wheel and the ad wheel take turns.
class RoulettePage : public Component {
 public:
  static constexpr int ROULETTE_ROUND_CNT = 5;
  static constexpr float SEC_PER_ONE_ROUND = 1.2f;

  /// Shows the point wheel of that event.
  void Open(int type);
  bool IsSpinning() const { return prize != nullptr; }

  void onClick_StopRoulette() { stopRoulette(Wheel::Points); }
  void onClick_StopAdsRoulette();
  void onClick_SkipRoulette();
  void onClick_RouletteCoinBuy();

  void Bind(Binder& bind) override;

 private:
  void OnQuit() override { SettleChest(); }
  void OnDestroy() override { SettleChest(); }

  UserData& Record() const;
  void setRouletteData(Wheel wheel);
  void DrawSectors(Wheel wheel);
  void DrawAdButton();
  void drawRoulleteCoin();
  void DrawCoinPrice();
  void DrawFigure();

  /// The ad wheel's spin, once it is paid for: by a video, by VIP, or free.
  void onCompleteStopAdsRoulette();
  void stopRoulette(Wheel wheel);
  void OnWheelStopped(Wheel wheel);
  void Present(const EventRouletteRow& won);
  /// A chest is paid for as the wheel starts, so it is granted even if the wheel never stops.
  void SettleChest();
  void OnCoinsBought();

  int eventType = 0;
  /// Where the spinning wheel will stop; null while it stands.
  const EventRouletteRow* prize = nullptr;

  Handle<RotationTween> tweenSpin;
  Handle<Sprite> disc;
  std::vector<Handle<Sprite>> sectorIcons;
  std::vector<Handle<Label>> sectorAmounts;
  Handle<Rig> spineZaj;

  Handle<Button> btnFirstStopRoulette;
  Handle<Button> btnStopRoulette;
  Handle<Sprite> btnStopRoulettePriceSprite;
  Handle<Object> btnStopRouletteCoinSprite;
  Handle<Label> lbUsePoint;
  Handle<Button> btnStopRoulette_ad;
  Handle<Object> btnStopRouletteAdsSprite;
  Handle<Object> btnStopRouletteVipSprite;
  Handle<Object> btnSkipRoulette;

  Handle<Object> objCoinInapp;
  Handle<Label> lbCoinCount;
  Handle<Label> lbCoinPrice;
  Handle<Object> flyingCoin;
};

}  // namespace cw
