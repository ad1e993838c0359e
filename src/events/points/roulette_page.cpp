/*
 * Shows the roulette and plays out a spin whose result is already settled. stopRoulette lets
 * Roulette::Spin pay and draw, keeps the row in prize, and turns the disc to that row's sector;
 * when the tween ends, OnWheelStopped presents the prize and brings up the other wheel. While
 * prize is set the page counts as spinning, which blocks new spins and purchases. Whoever takes
 * the prize clears it in the same step, so a chest is opened or settled once.
 */
#include "events/points/roulette_page.h"

#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/anim/rig.h"
#include "engine/anim/tweens.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/side/right_other_info_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/store/iap_products_table.h"
#include "progression/cards/seat_cards.h"
#include "shop/store/in_app_purchase_manager.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/events/event_roulette_info.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"
#include "ui/effects/tween_object_currency.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr float kFullTurn = 360;
// Eight sectors make up the full turn: 360 / 45.
constexpr float kSectorAngle = 45;
/// How much of a spin a skip passes over.
constexpr float kSkipTo = 0.9f;
constexpr int kFlyingCoins = 10;
constexpr float kSpreadRange = 1;
constexpr Color kTooDear{1, 0, 0, 1};

/// Null where the pack is not sold.
const ShopRow* CoinPack() {
  if (TycoonFacade::IsChinese()) return nullptr;
  return Metadata::Shop().GetInfo(DataIndex::RouletteCoinShopIdx);
}

}  // namespace

CW_COMPONENT(RoulettePage);

void RoulettePage::Bind(Binder& bind) {
  bind.Ref("tweenSpin", tweenSpin);
  bind.Ref("disc", disc);
  bind.Refs("sectorIcon", sectorIcons);
  bind.Refs("sectorAmount", sectorAmounts);
  bind.Ref("spineZaj", spineZaj);
  bind.Ref("btnFirstStopRoulette", btnFirstStopRoulette);
  bind.Ref("btnStopRoulette", btnStopRoulette);
  bind.Ref("btnStopRoulettePriceSprite", btnStopRoulettePriceSprite);
  bind.Ref("btnStopRouletteCoinSprite", btnStopRouletteCoinSprite);
  bind.Ref("lbUsePoint", lbUsePoint);
  bind.Ref("btnStopRoulette_ad", btnStopRoulette_ad);
  bind.Ref("btnStopRouletteAdsSprite", btnStopRouletteAdsSprite);
  bind.Ref("btnStopRouletteVipSprite", btnStopRouletteVipSprite);
  bind.Ref("btnSkipRoulette", btnSkipRoulette);
  bind.Ref("objCoinInapp", objCoinInapp);
  bind.Ref("lbCoinCount", lbCoinCount);
  bind.Ref("lbCoinPrice", lbCoinPrice);
  bind.Ref("flyingCoin", flyingCoin);
  bind.Click("onClick_StopRoulette", &RoulettePage::onClick_StopRoulette);
  bind.Click("onClick_StopAdsRoulette", &RoulettePage::onClick_StopAdsRoulette);
  bind.Click("onClick_SkipRoulette", &RoulettePage::onClick_SkipRoulette);
  bind.Click("onClick_RouletteCoinBuy", &RoulettePage::onClick_RouletteCoinBuy);
}

// Looked up on each call, so the page keeps no reference to a record across a switch of games.
UserData& RoulettePage::Record() const { return Me::GetHomeType(eventType); }

void RoulettePage::Open(int type) {
  // Set first, since every later step finds its record through it.
  eventType = type;
  btnStopRoulettePriceSprite->SetPicture(ConstString::GetEventPointIcon(eventType));
  setRouletteData(Wheel::Points);
  DrawFigure();
}

// The figure is hidden outside the event's game, and also when there is no current station or no
// card for its manager.
void RoulettePage::DrawFigure() {
  const EventPointMakerRow* station = CurrentStationRow(Record());
  const CardRow* card = station != nullptr && IsEventGame()
                            ? Metadata::Card().GetInfo(station->Manager_Main)
                            : nullptr;
  SetActive(spineZaj, card != nullptr);
  if (card != nullptr) spineZaj->Play(card->GetAni_Idle(), /*loop=*/true);
}

void RoulettePage::setRouletteData(Wheel wheel) {
  DrawSectors(wheel);
  // Outside an event game both this and the ad button's condition are false, so no spin button
  // shows.
  const bool forPoints = IsEventGame() && wheel == Wheel::Points;
  const bool isFree = Roulette::IsFree(Record(), Wheel::Points);
  SetActive(btnFirstStopRoulette, forPoints && isFree);
  btnFirstStopRoulette->SetEnabled(true);
  SetActive(btnStopRoulette, forPoints && !isFree);
  drawRoulleteCoin();
  SetActive(btnStopRoulette_ad, IsEventGame() && wheel == Wheel::Ad);
  DrawAdButton();
  btnSkipRoulette->SetActive(false);

  // The coin pack is offered beside the point wheel only, as coins do not pay for the ad wheel.
  const ShopRow* pack = forPoints ? CoinPack() : nullptr;
  objCoinInapp->SetActive(pack != nullptr);
  if (pack == nullptr) return;
  lbCoinCount->SetText(Format("x{0}", pack->ItemValue));
  lbCoinPrice->SetText(IAPProductstTable::PriceText(pack->PurchaseKey));
}

void RoulettePage::DrawSectors(Wheel wheel) {
  const int type = static_cast<int>(wheel);
  disc->SetPicture(Format("Wheel_Disc_{0}", type));
  for (int i = 0; i < std::ssize(sectorIcons); ++i) {
    const EventRouletteRow* row = Metadata::EventRoulette().GetInfo(type, i);
    // A sector without a row is hidden through its icon's parent, and keeps its old picture and
    // amount.
    sectorIcons[i]->Owner().Parent()->SetActive(row != nullptr);
    if (row == nullptr) continue;
    sectorIcons[i]->SetPicture(ConstString::GetPointPassIconString(row->reward_type));
    sectorAmounts[i]->SetText(Format("x{0}", row->reward_value));
  }
}

void RoulettePage::DrawAdButton() {
  const bool isVip = Me::Home().IsAdsSkipActive();
  btnStopRouletteVipSprite->SetActive(isVip);
  // The video mark shows only when a click would really play a video, by the same two tests as in
  // onClick_StopAdsRoulette.
  btnStopRouletteAdsSprite->SetActive(!isVip && !Roulette::IsFree(Record(), Wheel::Ad));
  btnStopRoulette_ad->SetNormalSprite(isVip ? "Btn_Upgrade_4" : "Btn_Upgrade_3");
  btnStopRoulette_ad->SetEnabled(true);
}

void RoulettePage::drawRoulleteCoin() {
  // Coins come before points here because Roulette::Pay spends them in that order. With no coins,
  // 300 points and a price of 500, the button is disabled and the price turns red.
  const bool withCoins = Roulette::HasCoinsForSpin(Record());
  SetActive(btnStopRoulettePriceSprite, !withCoins);
  btnStopRouletteCoinSprite->SetActive(withCoins);
  const int price = Roulette::PointPrice(Record());
  const bool affordable = withCoins || Record().eventData.point >= price;
  btnStopRoulette->SetEnabled(affordable);
  if (withCoins) {
    DrawCoinPrice();
    return;
  }
  lbUsePoint->SetText(Util::ConvertNumberToShort(BigInt(price)));
  lbUsePoint->SetTint(affordable ? kWhite : kTooDear);
}

void RoulettePage::DrawCoinPrice() {
  // Held, then needed: 3 coins at a price of 1 read "3 / 1".
  lbUsePoint->SetText(Format("{0} / {1}", Record().GetItemCount(DataIndex::SeedCoinIdx),
                             Tuning().roulette_spin_price));
  lbUsePoint->SetTint(Roulette::HasCoinsForSpin(Record()) ? kWhite : kTooDear);
}

void RoulettePage::onClick_StopAdsRoulette() {
  // Checked before the video, so that none is watched for a spin that would be refused.
  // stopRoulette checks again, as the video ends some time later.
  if (IsSpinning()) return;
  if (Me::Home().IsAdsSkipActive() || Roulette::IsFree(Record(), Wheel::Ad)) {
    onCompleteStopAdsRoulette();
  } else {
    GameAdManager::Instance().ShowVideo(WhileAlive(this, [this] { onCompleteStopAdsRoulette(); }));
  }
}

void RoulettePage::onCompleteStopAdsRoulette() { stopRoulette(Wheel::Ad); }

void RoulettePage::stopRoulette(Wheel wheel) {
  if (IsSpinning()) return;
  MainUI& hub = *TycoonFacade::mainUI();
  if (!Roulette::CanPay(Record(), wheel)) {
    hub.ShowToast("toast_money_lack");
    return;
  }
  // Asked before the spin, because Spin marks the gift as used.
  const bool isFirstSpin = wheel == Wheel::Points && Roulette::IsFree(Record(), wheel);
  // From here IsSpinning is true. Anything but a chest is already in the record, before the disc
  // moves.
  prize = Roulette::Spin(Record(), wheel);
  if (prize == nullptr) return;
  if (isFirstSpin) hub.rightOtherInfoUI->showEventRewardArrow(false);

  // Only the figures change. A full drawRoulleteCoin would swap the button over to points as soon
  // as the coins run short, in the middle of the spin.
  if (btnStopRouletteCoinSprite->IsActiveSelf()) DrawCoinPrice();
  for (const auto& button : {btnStopRoulette, btnFirstStopRoulette, btnStopRoulette_ad}) {
    // They stay off until setRouletteData draws the next wheel.
    button->SetEnabled(false);
  }
  btnSkipRoulette->SetActive(true);

  tweenSpin->from = ROULETTE_ROUND_CNT * kFullTurn;
  // The angle runs down from 5 * 360 = 1800. For index 3 it ends at 360 - 135 = 225, and for index
  // 0 at 360, a whole turn. The time is 5 * 1.2 = 6 seconds for every prize.
  tweenSpin->to = kFullTurn - kSectorAngle * prize->index;
  tweenSpin->duration = ROULETTE_ROUND_CNT * SEC_PER_ONE_ROUND;
  // The wheel is captured because the page has no field for which one is turning.
  tweenSpin->finished.Set(this, [this, wheel] { OnWheelStopped(wheel); });
  tweenSpin->Restart();
  SoundManager::Play("spin_01");
}

void RoulettePage::onClick_SkipRoulette() {
  btnSkipRoulette->SetActive(false);
  // Skips forward only: at a factor of 0.95 the spin is left alone, as a jump to 0.9 would turn it
  // back. The rest still plays, so the prize is presented by the usual path.
  if (tweenSpin->Factor() < kSkipTo) tweenSpin->Sample(kSkipTo);
}

void RoulettePage::OnWheelStopped(Wheel wheel) {
  // SettleChest may have taken the prize on quitting, and then there is nothing to present.
  if (!IsSpinning()) return;
  // Cleared before it is presented, so a later SettleChest cannot grant the same chest again.
  Present(*std::exchange(prize, nullptr));
  setRouletteData(wheel == Wheel::Points ? Wheel::Ad : Wheel::Points);
}

void RoulettePage::Present(const EventRouletteRow& won) {
  if (Roulette::IsChest(won)) {
    ShopData::OpenChestReward(won.reward_idx, 1);
  } else if (!DataIndex::IsTimeWarp(won.reward_idx)) {
    // Spin has already added the prize, so the earlier count is worked back: 12 held after winning
    // 5 gives 7. A time warp gets no popup here.
    const int before = Record().GetItemCount(won.reward_idx) - won.reward_value;
    TycoonFacade::mainUI()->OpenRewardPopup({{won.reward_idx, won.reward_value, before}});
  }
}

void RoulettePage::SettleChest() {
  // Runs on quitting and again on destruction; the exchange leaves the second call nothing to do.
  // Other prizes are just dropped, since Spin has granted them.
  const EventRouletteRow* won = std::exchange(prize, nullptr);
  if (won == nullptr || !Roulette::IsChest(*won)) return;
  if (const auto contents = TycoonHelper::GetChestGacha(won->reward_idx, 1, eventType)) {
    Record().Grant(*contents);
    Record().SaveData();
  }
}

void RoulettePage::onClick_RouletteCoinBuy() {
  const ShopRow* pack = CoinPack();
  if (IsSpinning() || pack == nullptr) return;
  TycoonFacade::mainUI()->ActiveLoadingDimObject(true);
  // The handle lets the answer arrive after the page is gone: the dimming is still lifted and the
  // purchase logged, and only the redraw is left out.
  InAppPurchaseManager::BuyProductID(pack, [page = Handle(this)](PurchaseResult result) {
    TycoonFacade::mainUI()->ActiveLoadingDimObject(false);
    if (result != PurchaseResult::Success) return;
    FirebaseHelper::LogEventWithParameter(
        FirebaseHelper::LogType::PURCHASE, "inapp",
        TycoonHelper::GetInappParam("roullete", DataIndex::RouletteCoinShopIdx, "popup"));
    if (page) page->OnCoinsBought();
  });
}

void RoulettePage::OnCoinsBought() {
  drawRoulleteCoin();
  // Hidden until setRouletteData next draws the point wheel.
  objCoinInapp->SetActive(false);
  for (int i = 0; i < kFlyingCoins; ++i) {
    auto& coin = *Instantiate<TweenObjectCurrency>(*flyingCoin, &Owner());
    // Each copy destroys itself on arrival, so none pile up under the page.
    coin.onEventEndMove.Connect(&coin, [&coin] { coin.Owner().Destroy(); });
    coin.Move(objCoinInapp->WorldPosition(), btnStopRouletteCoinSprite->WorldPosition(),
              kSpreadRange);
  }
}

}  // namespace cw
