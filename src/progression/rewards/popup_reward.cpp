/*
 * Runs the reward box as a small state machine: NONE until a tap or a timer opens it, OPENNING
 * until the bound event EndOpenning, OPEN while taps reveal the lines of `datas` in order, and END
 * once the grid is up. The grid's cells are built in Show but arranged and animated only at the
 * end. ShowButtons then settles how the doubling can be taken. Each route to it tests isOfferOpen
 * and clears it before granting, so the extra is paid at most once.
 */
#include "progression/rewards/popup_reward.h"

#include <algorithm>
#include <utility>

#include "core/data_index.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_panel.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "progression/rewards/popup_reward_item.h"
#include "progression/rewards/reward_lines.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr float kAutoOpenSeconds = 2;
constexpr float kSecondsBetweenCells = 0.05f;
constexpr std::size_t kFewCells = 6;
constexpr float kFewCellsScale = 1.3f;
constexpr std::string_view kDoubleReport = "chest_double";
constexpr std::string_view kClaimKey = "btn_claim";
constexpr std::string_view kClaimOnceKey = "popup_open_chest_btn_claim_x1";

// Asked anew at each use, because the VIP offer can be bought while the presenter is open.
bool IsVip() { return Me::Home().IsAdsSkipActive(); }

void ReplacePicture(Sprite& sprite, std::string_view name) {
  if (!name.empty()) sprite.SetPicture(name);
}

}  // namespace

CW_COMPONENT(PopupReward);

void PopupReward::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  BindBox(bind);
  BindButtons(bind);
  bind.Ref("ObjectLast", ObjectLast);
  bind.Ref("Container", Container);
  bind.Ref("cellModel", cellModel);
}

void PopupReward::BindBox(Binder& bind) {
  bind.Ref("BtnStart", BtnStart);
  bind.Ref("StartTweener", StartTweener);
  bind.Ref("SpriteBoxBack", SpriteBoxBack);
  bind.Ref("SpriteBoxFront", SpriteBoxFront);
  bind.Ref("SpriteBoxCover", SpriteBoxCover);
  bind.Ref("boxAnimator", boxAnimator);
  bind.Ref("burst", burst);
  bind.Ref("ShowItem", ShowItem);
  bind.Ref("ShowTweenPos", ShowTweenPos);
  bind.Ref("ShowTweenScale", ShowTweenScale);
  bind.Ref("counter", counter);
  bind.Ref("LabelCount", LabelCount);
  bind.Ref("BtnTouch", BtnTouch);
  bind.Ref("BtnSkip", BtnSkip);
  bind.Click("OnClickOpen", &PopupReward::OnClickOpen);
  bind.Click("EndOpenning", &PopupReward::EndOpenning);
  bind.Click("OnTouch", &PopupReward::OnTouch);
  bind.Click("EndCardShow", &PopupReward::EndCardShow);
  bind.Click("OnClickSkip", &PopupReward::OnClickSkip);
}

void PopupReward::BindButtons(Binder& bind) {
  bind.Ref("BtnExit", BtnExit);
  bind.Ref("BtnExitLabel_Claim", BtnExitLabel_Claim);
  bind.Ref("BtnExitLabel_Ads", BtnExitLabel_Ads);
  bind.Ref("BtnDouble", BtnDouble);
  bind.Ref("BtnDoubleLabel", BtnDoubleLabel);
  bind.Ref("BtnAdIcon", BtnAdIcon);
  bind.Ref("BtnVip", BtnVip);
  bind.Click("OnClickClaim", &PopupReward::OnClickClaim);
  bind.Click("OnClickDouble", &PopupReward::OnClickDouble);
  bind.Click("OnClickVip", &PopupReward::OnClickVip);
}

void PopupReward::OnCreate() { ReportVideoOffer(); }

void PopupReward::Show(RewardList lines, bool allowDouble, std::string_view strBoxBack,
                       std::string_view strBoxFront, std::string_view strBoxCover) {
  datas = std::move(lines);
  // Leaves before the popup is shown, and guarantees the later steps at least one line.
  if (datas.empty()) return Destroy();

  Show();
  isAdDoubleEnable = allowDouble;
  multiplierValue = Tuning().Ad_Chest_double_value;
  BtnDoubleLabel->SetText(Format("x{0}", multiplierValue));
  LabelCount->SetText(FormatValue(datas.size()));
  ReplacePicture(*SpriteBoxBack, strBoxBack);
  ReplacePicture(*SpriteBoxFront, strBoxFront);
  ReplacePicture(*SpriteBoxCover, strBoxCover);
  BuildGrid();
  // Does nothing if the player has tapped the box by then, since OnClickOpen acts only in state
  // NONE.
  After(kAutoOpenSeconds, [this] { OnClickOpen(); });
}

void PopupReward::SetBtnClaimAdsLabel(bool on) { BtnExitLabel_Ads->SetActive(on); }

// The cells are filled now, before the opener grants the lines, so they count up from what the
// player had.
void PopupReward::BuildGrid() {
  for (const RewardData& line : SortedForGrid(datas)) {
    auto* cell = Instantiate<PopupRewardItem>(*cellModel, Container.Get());
    cell->Init(GridKindOf(line.Idx), line.Idx, line.Amount, line.PrevCount);
    // Cells without a look have switched themselves off in Init; leaving them out keeps the column
    // choice and the entrance delays to the visible ones.
    if (cell->HasLook()) items.emplace_back(cell);
  }
}

void PopupReward::OnClickOpen() {
  if (state != STATE::NONE) return;
  Opening();
  BtnStart->SetActive(false);
  StartTweener->PlayForward();
  boxAnimator->SetTrigger("Shake");
  counter->SetActive(true);
  // Taps arrive from now on, but OnTouch ignores them until EndOpenning sets OPEN.
  BtnTouch->SetActive(true);
}

void PopupReward::EndOpenning() {
  state = STATE::OPEN;
  boxAnimator->SetTrigger("Unlock");
  burst->Play();
  SoundManager::Play("chest_01");
}

void PopupReward::OnTouch() {
  // Tested before isShowing, so the tap after the last line leads on even while that line is still
  // flying. With 3 lines, the first three taps leave 2, 1 and 0 on the counter, and the fourth
  // opens the grid.
  if (curIndex == datas.size()) return OnClickSkip();
  if (state != STATE::OPEN || isShowing) return;

  const RewardData& line = datas[curIndex++];
  // Blocks further reveals until the bound event EndCardShow clears it.
  isShowing = true;
  ShowItem->Init(RevealKindOf(line.Idx), line.Idx, line.Amount, line.PrevCount);
  // Has to follow Init, which makes the button of a cell with a look tappable again.
  ShowItem->SetButtonEnabled(false);
  ShowItem->StartUpdateBar();
  for (const Handle<Tween>& tween : {ShowTweenPos, ShowTweenScale}) {
    tween->Restart();
    tween->ResetToBeginning();
  }
  LabelCount->SetText(FormatValue(datas.size() - curIndex));
  BtnSkip->SetActive(true);
  boxAnimator->SetTrigger("OpenBox");
  burst->Play();
  SoundManager::Play("reward_01");
}

void PopupReward::OnClickSkip() {
  if (state != STATE::OPEN) return;
  // Lets the grid and its buttons start only once, as a second call no longer finds OPEN.
  state = STATE::END;
  for (const Handle<Object>& part : {counter, BtnSkip, BtnTouch}) part->SetActive(false);
  SetActive(ShowItem, false);
  ObjectLast->SetActive(true);
  boxAnimator->SetTrigger("EndBox");
  ShowGrid();
  ShowButtons();
}

// A few cells are shown large, in the middle of the view. Many scroll, from the top.
void PopupReward::ArrangeGrid() {
  Layout& layout = *Container->Get<Layout>();
  if (items.size() <= kFewCells) {
    // Four cells make two rows of two instead of three and one. Above kFewCells the layout keeps
    // its own columns and scale.
    layout.SetColumns(items.size() == 4 ? 2 : 3);
    Container->SetLocalScale(kFewCellsScale);
  }
  layout.Reposition();
  const float height = Container->Size().y * Container->LocalScale().y;
  // A grid 300 high at scale 1.3 takes 390, so in a view 600 high its y is 195. One 900 high at
  // scale 1 is capped at the view and gets 300.
  Container->SetLocalPosition({0, std::min(height, Container->Parent()->Size().y) / 2});
}

void PopupReward::ShowGrid() {
  ArrangeGrid();
  float delay = 0;
  for (const Handle<PopupRewardItem>& cell : items) {
    Tween& entrance = *cell->Owner().Get<Tween>();
    // The delay grows before it is assigned, so the first cell waits 0.05 seconds, the second 0.1
    // and the third 0.15.
    entrance.delay = delay += kSecondsBetweenCells;
    entrance.Restart();
    entrance.ResetToBeginning();
    cell->StartUpdateBar();
  }
}

void PopupReward::ShowButtons() {
  const bool isBeforeOffers = Me::Home().IsSkipChestDoubleAds();
  // Must come before the branches, which read the isOfferOpen that it sets.
  TurnOnDoubleChestRewardButton(isAdDoubleEnable && !isBeforeOffers);
  if (isOfferOpen && IsVip()) {
    OfferVipClaim();
  } else if (isBeforeOffers) {
    BtnExit->SetActive(true);
  } else {
    // Holds the claim button back for a moment, whether or not a doubling is on offer.
    claimDelay = After(static_cast<float>(Tuning().Claim_button_delay_time),
                       [this] { BtnExit->SetActive(true); });
  }
}

void PopupReward::TurnOnDoubleChestRewardButton(bool isOn) {
  isOfferOpen = isOn;
  BtnDouble->SetActive(isOn && !IsVip());
  // Stays up for a VIP too, for whom a tap claims the doubled reward instead of opening the VIP
  // offer.
  BtnVip->SetActive(isOn && !TycoonFacade::IsChinese());
  BtnExitLabel_Claim->SetKey(isOn && !IsVip() ? kClaimOnceKey : kClaimKey);
  // Switching the offer off hides BtnDouble first, so OnClickDouble can call this with
  // ShowTutorial still set and not start the guide again.
  if (ShowTutorial && BtnDouble->IsActiveSelf()) StartTutorial();
}

// Where there is no VIP button, the claim button takes its place.
void PopupReward::OfferVipClaim() {
  // When VIP is bought during the delay, the pending timer would otherwise bring the claim button
  // up beside the VIP button.
  StopRoutine(claimDelay);
  BtnExit->SetActive(!BtnVip->IsActiveSelf());
  ShowBadges();
}

void PopupReward::ShowBadges() {
  for (const Handle<PopupRewardItem>& cell : items) cell->TurnOnMultiplierIcon(multiplierValue);
}

void PopupReward::StartTutorial() {
  BtnAdIcon->SetActive(false);
  TutorialPanel* speech = TycoonFacade::mainUI()->OpenGachaDoubleTutorialPopup();
  if (speech == nullptr) return;
  speech->onEventEndSpeech.Connect(
      this, [this] { TycoonFacade::mainUI()->ShowTutorialArrow(*BtnDouble, ARROWPOSTYPE::TOP); });
}

void PopupReward::OnClickDouble() {
  if (!isOfferOpen || !is_valid_popup()) return;
  // Closes the offer before the video starts, so neither a second tap nor a later claim can pay
  // the extra as well. It is not reopened if the video fails.
  TurnOnDoubleChestRewardButton(false);
  SetBtnClaimAdsLabel(false);
  // Reads and clears the flag in one step; only a guided doubling goes on to the free grant below.
  if (!std::exchange(ShowTutorial, false)) return DoubleByVideo();

  TycoonFacade::mainUI()->ClearTutorialArrows();
  TycoonFacade::mainUI()->ShowTutorialArrowStage3_MachineLayer1Open();
  Me::Home().Grant(ExtraOf(datas, multiplierValue));
  ShowBadges();
}

// The opener's close callback is what plays an interstitial, and whoever tried a video is spared
// it. The extra is paid even if the answer comes after the presenter has gone.
void PopupReward::DoubleByVideo() {
  // The extra is worked out now and carried by the callback, which needs nothing from the
  // presenter until it has checked `self`.
  const auto onWatched = [self = Handle(this), extra = ExtraOf(datas, multiplierValue)] {
    Me::Home().Grant(extra);
    ReportAdReward(kDoubleReport);
    if (!self) return;
    self->ShowBadges();
    self->onEventClose.Clear();
  };
  GameAdManager::Instance().ShowVideo(onWatched,
                                      WhileAlive(this, [this] { onEventClose.Clear(); }));
}

void PopupReward::OnClickVip() {
  if (!isOfferOpen || !is_valid_popup()) return;
  if (IsVip()) return ClaimAsVip();
  TycoonFacade::mainUI()->OpenVipPopup(Metadata::Shop().GetInfo(DataIndex::VipShopIndex),
                                       "quest_clear_popup",
                                       WhileAlive(this, [this] { OnVipPopupClosed(); }));
}

void PopupReward::OnVipPopupClosed() {
  // The VIP popup may close without a purchase, in which case the buttons stay as they are.
  if (!isOfferOpen || !IsVip()) return;
  TurnOnDoubleChestRewardButton(true);
  OfferVipClaim();
}

void PopupReward::ClaimAsVip() {
  isOfferOpen = false;
  Me::Home().Grant(ExtraOf(datas, multiplierValue));
  ReportAdReward(kDoubleReport);
  // Cleared before closing, so that the opener's callback does not run for a VIP.
  onEventClose.Clear();
  OnClickClose();
}

void PopupReward::OnClickClaim() {
  if (isOfferOpen && IsVip()) return ClaimAsVip();
  OnClickClose();
}

void PopupReward::OnClickClose() {
  RestoreBanner();
  popup_base_ui::OnClickClose();
}

}  // namespace cw
