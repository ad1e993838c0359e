/*
 * Shows the pass as a tall ladder with a free and a premium reward column beside a progress bar.
 * The first event type set builds the cells; later calls redraw them from the event's record. A
 * tap on a reward claims through its track and then redraws, which also places a pointer per
 * column towards a claimable reward that is out of view. Positions are worked out from the
 * ladder's foot and converted to scroll positions in one pair of methods.
 */
#include "events/points/point_pass_page.h"

#include <algorithm>
#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/util.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "events/points/item_point_pass_count.h"
#include "events/points/item_point_pass_reward.h"
#include "events/points/ladder.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

// The index in the result is the order of the step, which the markers and both reward columns rely
// on.
std::vector<BigInt> ThresholdsOf(int eventType) {
  std::vector<BigInt> thresholds;
  for (const auto& step : Metadata::EventPointPass().GetInfoList(eventType)) {
    thresholds.push_back(step.NeedPoint);
  }
  return thresholds;
}

// Heights of the ladder's frame, which lies half a cell below the window: a cell whose middle is
// between 0 and `kReach`, the window's height and a cell's, shows some of itself. The scroll is
// the frame's height of the ladder's foot, and a step stands at its order's height above the foot.
constexpr float kReach = 882;
/// Where the tip of the bar rests, unless the top of the ladder would then come into view.
constexpr float kTipRest = 440;
/// The top step comes no lower than this.
constexpr float kTopStepRest = 740;
/// A tip lower than this rests the ladder at its foot.
constexpr float kLowTip = 360;
constexpr float kFootBounce = 30;
/// A pointer brings its reward to the middle of the view, as long as the foot of the ladder comes
/// no higher than this.
constexpr float kHighestFoot = 70;

/// In the box of the last reward, if that is a chest.
void Present(RewardList rewards, int lastIdx) {
  RewardPopupRequest request;
  request.rewards = std::move(rewards);
  // The last reward alone picks the box. If it is no chest, or its row is not found, the request
  // keeps its default images.
  if (const auto* chest =
          DataIndex::IsChest(lastIdx) ? Metadata::Chest().GetInfo(lastIdx) : nullptr) {
    request.backImg = chest->BackImg;
    request.frontImg = chest->FrontImg;
    request.coverImg = chest->CoverImg;
  }
  TycoonFacade::mainUI()->PresentRewards(std::move(request));
}

}  // namespace

CW_COMPONENT(PointPassPage);

ItemPointPassReward* PointPassPage::Column::NextCell() const {
  // Past the last step there is no row, so `CanClaim` is false and the index below stays in range.
  // The test for no cells covers a page that has not been filled.
  if (cells.empty() || !track.CanClaim(track.Next())) return nullptr;
  return cells[track.Next()].Get();
}

void PointPassPage::Bind(Binder& bind) {
  bind.Value("step-height", itemRewardSpace);
  bind.Ref("scrollPoint", scrollPoint);
  bind.Ref("scrollPointContent", scrollPointContent);
  bind.Ref("pfItemCount", pfItemCount);
  bind.Ref("pfItemFree", freeColumn.model);
  bind.Ref("pfItemPremium", premiumColumn.model);
  bind.Ref("pointerFree", freeColumn.pointer);
  bind.Ref("pointerPremium", premiumColumn.pointer);
  bind.Ref("spRewardIcon_Free", freeColumn.pointerIcon);
  bind.Ref("spRewardIcon_Premium", premiumColumn.pointerIcon);
  bind.Ref("barPoint", barPoint);
  bind.Ref("lbScrollPoint", lbScrollPoint);
  bind.Ref("btnPremiumPass", btnPremiumPass);
  bind.Ref("lbBtnPremiumPass", lbBtnPremiumPass);
  bind.Click("onClick_PremiumPass", &PointPassPage::onClick_PremiumPass);
}

void PointPassPage::OnCreate() {
  scrollPoint->onMoved.Connect(this, &PointPassPage::redrawPointPassAlarmPos);
  for (const Column* column : {&freeColumn, &premiumColumn}) {
    // The columns are members of the page, so the captured pointer stays good as long as the page
    // does.
    Button& button = *column->pointer->GetInChildren<Button>(Search::All);
    button.onClick.Connect(this, [this, column] { onClick_RewardAlarm(*column); });
  }
}

void PointPassPage::setPointPassData(int type) {
  // Type 0 means not filled yet. Cells and tracks are made for the first type and kept, so a page
  // serves a single event.
  if (std::exchange(eventType, type) == 0) createPointPassItem();
  DrawPremiumButton();
  redrawPointPassItem();
}

void PointPassPage::createPointPassItem() {
  // Both tracks have to be set before the loop, since each cell takes a copy of its column's
  // track.
  freeColumn.track = PassTrack(eventType, /*premium=*/false);
  premiumColumn.track = PassTrack(eventType, /*premium=*/true);
  const std::vector<BigInt> thresholds = ThresholdsOf(eventType);
  for (int order = 0; order < std::ssize(thresholds); ++order) {
    auto& marker = *PlaceOnStep(*pfItemCount, "Step", order).Get<ItemPointPassCount>();
    marker.setPoint(thresholds[order]);
    itemPointCount.emplace_back(&marker);
    AddCell(freeColumn, order);
    AddCell(premiumColumn, order);
  }
  // Ends exactly at the last step: with a step height of 100 and 10 steps, the bar is 1000 long
  // and order 9 stands at 1000.
  barPoint->SetLength(thresholds.size() * itemRewardSpace);
  SetActive(barPoint, !thresholds.empty());
}

void PointPassPage::AddCell(Column& column, int order) {
  const PassTrack track = column.track;
  Object& object = PlaceOnStep(*column.model, track.IsPremium() ? "Premium" : "Free", order);
  auto& cell = *object.Get<ItemPointPassReward>();
  cell.setRewardItem(track, order);
  cell.onTapped.Connect(this, [this, track, order] { setPassItemReward(track, order); });
  column.cells.emplace_back(&cell);
}

Object& PointPassPage::PlaceOnStep(const Object& model, std::string_view name, int order) {
  Object& object = *Instantiate(model, scrollPointContent.Get());
  object.SetName(Format("{0}{1}", name, order));
  // Order 0 stands one step above the foot, which leaves the first stretch of the bar for the
  // climb to it.
  object.SetLocalPosition({model.LocalPosition().x, (order + 1) * itemRewardSpace});
  return object;
}

void PointPassPage::DrawPremiumButton() {
  const EventData& event = Me::GetHomeType(eventType).eventData;
  // Pass B brings A with it, so once B is owned there is nothing left to sell. With A alone the
  // button offers B.
  btnPremiumPass->SetActive(!event.isPremium_B);
  lbBtnPremiumPass->SetKey(event.isPremium ? "premium_pass2_buy_btn" : "str_premium_title");
}

void PointPassPage::redrawPointPassItem() {
  if (eventType == 0) return;
  const BigInt& value = Me::GetHomeType(eventType).eventData.pointPassValue;
  const auto progress = LadderProgress::At(value, ThresholdsOf(eventType));
  lbScrollPoint->SetText(Util::ConvertNumberToShort(value));
  barPoint->SetValue(progress.share);
  for (int order = 0; order < std::ssize(itemPointCount); ++order) {
    // With 2 steps reached, orders 0 and 1 are lit.
    itemPointCount[order]->setPointCheck(order < progress.reached);
  }
  RestAtTheTip(progress.share);
  redrawPointPassAlarm();
}

void PointPassPage::RestAtTheTip(float share) {
  const float total = LadderHeight();
  // An empty ladder has nowhere to rest, and its height is a divisor below.
  if (total <= 0) return;
  const Action settled = [this] { redrawPointPassAlarmPos(); };
  // The same as asking whether the tip, at `share * total`, is no higher than `kLowTip`. On a
  // ladder of 2000, a share of 0.1 puts the tip at 200 and gives 0.18 + 0.9, so the ladder rests
  // at its foot.
  if (kLowTip / total + (1 - share) >= 1) {
    scrollPoint->SetDragAmount({0, 1});
    scrollPoint->SpringTo(scrollPoint->Position() + Vec2{0, kFootBounce},
                          ScrollView::kDefaultStrength, settled);
  } else {
    // On a ladder of 2000, a share of 0.5 gives the larger of -560 and -1260: the foot goes to
    // -560 and the tip rests at 440. A share of 1 gives -1260, which keeps the top step at 740.
    SpringLadderTo(std::max(kTipRest - share * total, kTopStepRest - total), settled);
  }
}

float PointPassPage::LadderHeight() const {
  return static_cast<float>(itemPointCount.size()) * itemRewardSpace;
}

// Half of `kReach` turns a position measured from the middle of the view into one measured from
// its lower edge. `SpringLadderTo` undoes this sum, so the two have to change together.
float PointPassPage::LadderScroll() const {
  return scrollPoint->Position().y + scrollPointContent->LocalPosition().y + kReach / 2;
}

void PointPassPage::SpringLadderTo(float foot, Action onSettled) {
  const float position = foot - scrollPointContent->LocalPosition().y - kReach / 2;
  scrollPoint->SpringTo({0, position}, ScrollView::kDefaultStrength, std::move(onSettled));
}

void PointPassPage::redrawPointPassAlarm() {
  for (const Column* column : {&freeColumn, &premiumColumn}) {
    for (const auto& cell : column->cells) cell->drawRewardState();
    // The pointer is hidden for such a column, so its old icon can stay.
    if (column->NextCell() == nullptr) continue;
    const PassTrack::Reward next = column->track.RewardAt(column->track.Next());
    column->pointerIcon->SetPicture(ConstString::GetPointPassIconString(next.type));
  }
  redrawPointPassAlarmPos();
  // Comes last, so that listeners find cells and pointers up to date.
  onRedrawn.Emit();
}

void PointPassPage::redrawPointPassAlarmPos() {
  PlacePointer(freeColumn);
  PlacePointer(premiumColumn);
}

void PointPassPage::PlacePointer(const Column& column) {
  const ItemPointPassReward* cell = column.NextCell();
  const float step = cell != nullptr ? cell->Owner().LocalPosition().y : 0;
  const float foot = LadderScroll();
  // With the foot at -560, a step at 300 lies at -260 and is below the view, while one at 1500
  // lies at 940 and is above it. Without a claimable step both are false and the pointer is
  // hidden.
  const bool isBelow = cell != nullptr && foot + step < 0;
  const bool isAbove = cell != nullptr && foot + step > kReach;
  column.pointer->SetActive(isBelow || isAbove);
  if (!isBelow && !isAbove) return;

  // The pointer is drawn for the lower edge. At the upper one it is mirrored, but for its icon.
  const Vec2 mirror{1, isAbove ? -1.f : 1.f};
  column.pointer->SetLocalScale(mirror);
  column.pointerIcon->Owner().SetLocalScale(mirror);
}

void PointPassPage::onClick_RewardAlarm(const Column& column) {
  const ItemPointPassReward* cell = column.NextCell();
  if (cell == nullptr) return;
  const float step = cell->Owner().LocalPosition().y;
  // On a ladder of 2000, a step at 900 puts the foot at -459 and the step in the middle, at 441. A
  // step at 200 would need a foot at 241 and is held to 70; one at 1900 is held to -1260 by the
  // top step.
  SpringLadderTo(std::min(std::max(kReach / 2 - step, kTopStepRest - LadderHeight()), kHighestFoot),
                 [this] { redrawPointPassAlarmPos(); });
}

void PointPassPage::setPassItemReward(const PassTrack& track, int order) {
  if (track.CanClaim(order)) {
    // This also claims the unclaimed steps before it, so the tapped reward is the last one paid
    // and picks the box. The reward's row does not depend on the counter, so it does not matter
    // which argument is worked out first.
    Present(track.Claim(order), track.RewardAt(order).idx);
    redrawPointPassAlarm();
  } else if (!track.IsOpen()) {
    // On a closed track a tap leads to the offer, reached or not. On an open one, a step that is
    // claimed or not reached does nothing.
    onClick_PremiumPass();
  }
}

void PointPassPage::onClick_PremiumPass() {
  TycoonFacade::mainUI()->OpenPremiumPassPopup(eventType);
}

void PointPassPage::unlockPremium() {
  if (eventType == 0) return;
  DrawPremiumButton();
  // Before the redraw, which hides the locks: the animation starts only on cells whose lock still
  // shows. The record has to hold the pass by now, or the redraw would leave the locks in place.
  for (const auto& cell : premiumColumn.cells) cell->startUnlockAni();
  redrawPointPassAlarm();
}

}  // namespace cw
