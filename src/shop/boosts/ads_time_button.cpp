/*
 * Counts the income boost down against a fixed end time and writes the seconds left back to the
 * record each frame. `Init` sets the idle look and resumes a boost that the record still holds;
 * `StartTimer` begins the count or moves its end, and `StopTimer` returns to idle. Because the end
 * is a clock time and not a sum of frames, time spent away from the game counts too.
 */
#include "shop/boosts/ads_time_button.h"

#include <algorithm>
#include <limits>

#include "core/time_util.h"
#include "engine/anim/tweens.h"
#include "engine/data/date_time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/boosts/boost_milestones.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {
namespace {

// The parts of the button that differ between idle and counting; the icon's scale beats between
// `iconFrom` and `iconTo`.
struct Look {
  const char* gauge;
  Vec2 iconFrom;
  Vec2 iconTo;
  Vec2 iconPosition;
};

/// Idle, the x2 icon beats large; counting, it shrinks above the time.
constexpr Look kIdle{"Ad_Gauge", {1, 1}, {1.05f, 1.2f}, {2, 0}};
constexpr Look kRunning{"Ad_Gauge1", {0.7f, 0.7f}, {0.75f, 0.9f}, {2, 10}};

}  // namespace

CW_COMPONENT(AdsTimeButton);

void AdsTimeButton::Bind(Binder& bind) {
  bind.Ref("bar", bar);
  bind.Ref("timerLabel", timerLabel);
  bind.Ref("boost", boost);
  bind.Ref("objX2Icon", objX2Icon);
  bind.Ref("reddot", reddot);
  bind.Click("OnClick", &AdsTimeButton::OnClick);
}

void AdsTimeButton::Init() {
  BoostMilestones::StartNewDayIfDue(Me::Home());
  // Cleared first, so that `StartTimer` below does not take an earlier count for a running one and
  // skip the redraw.
  isCounting = false;
  DrawLook(/*running=*/false);
  drawReddot();
  if (Me::Home().IsMultiplierActivated()) StartTimer();
}

void AdsTimeButton::StartTimer() {
  // Runs even when already counting, so that added boost time moves the end without restarting the
  // look.
  UpdateTargetTicks();
  if (isCounting) return;
  isCounting = true;
  DrawLook(/*running=*/true);
  drawReddot();
}

void AdsTimeButton::StopTimer() {
  if (!isCounting) return;
  isCounting = false;
  DrawLook(/*running=*/false);
  drawReddot();
}

void AdsTimeButton::UpdateTargetTicks() {
  remainTime = Me::Home().MultiplierActivationTime();
  // The seconds are widened before the product, which could outgrow an int.
  targetTicks = GameTime::UtcTicks() + std::int64_t{remainTime} * kTicksPerSecond;
}

void AdsTimeButton::drawReddot() { reddot->SetActive(BoostMilestones::AnyWaiting(Me::Home())); }

void AdsTimeButton::OnUpdate() {
  if (isCounting) UpdateTimer();
}

void AdsTimeButton::UpdateTimer() {
  UserData& record = Me::Home();
  // Checked each frame, so that a day that changes during the countdown resets the milestones
  // before the red dot is drawn.
  BoostMilestones::StartNewDayIfDue(record);
  const std::int64_t left = targetTicks - GameTime::UtcTicks();
  const std::int64_t seconds = left / kTicksPerSecond;
  // A larger value would not survive the cast to int, so the record then keeps the time it has.
  if (seconds < std::numeric_limits<int>::max()) {
    // The boost may have ended while the game was away; it never counts below 0.
    remainTime = static_cast<int>(std::max<std::int64_t>(seconds, 0));
    record.SetMultiplierActivationTime(remainTime);
    // Whole seconds round down, so the count ends once less than one second is left: 1.9 s shows
    // 1, and 0.9 s stores 0 and stops.
    if (left < kTicksPerSecond) {
      StopTimer();
      return;
    }
  }
  timerLabel->SetText(TimeUtil::GetTimeStringFromIntSec(record.MultiplierActivationTime()));
  const int maxTime = Metadata::AdDouble().MaxTime();
  // With 1800 of 7200 seconds left the bar stands at 0.25. A table without a maximum leaves it
  // full, which avoids a division by zero.
  bar->SetValue(maxTime > 0 ? static_cast<float>(static_cast<double>(seconds) / maxTime) : 1);
  drawReddot();
  if (onSliderUpdate) onSliderUpdate(remainTime);
}

void AdsTimeButton::DrawLook(bool running) {
  const Look& look = running ? kRunning : kIdle;
  SetActive(timerLabel, running);
  boost->SetActive(!running);
  bar->Foreground().SetPicture(look.gauge);
  bar->SetValue(1);
  objX2Icon->from = look.iconFrom;
  objX2Icon->to = look.iconTo;
  objX2Icon->Owner().SetLocalPosition(look.iconPosition);
  // Restarted last, so that the beat takes up the new scales.
  objX2Icon->Restart();
}

void AdsTimeButton::OnClick() { TycoonFacade::mainUI()->OpenAdsTimePopup(); }

}  // namespace cw
