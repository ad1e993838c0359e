/*
 * Switches a bound target object on and off, and runs a countdown that switches it on at a stored
 * UTC tick. AddTargetTick keeps the earliest moment and restarts the routine. The routine resets
 * the moment to 0 before it shows the dot, and HideRedDot reads 0 as nothing pending.
 */
#include "mainscreen/hub/notice_red_dot.h"

#include <algorithm>
#include <limits>

#include "core/debug.h"
#include "engine/data/date_time.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(NoticeRedDot);

void NoticeRedDot::Bind(Binder& bind) { bind.OptionalRef("target", target); }

bool NoticeRedDot::IsEnable() const { return target && target->IsActiveSelf(); }

void NoticeRedDot::SwitchRedDot(bool isEnabled) { SetActive(target, isEnabled); }

void NoticeRedDot::ChangeSprite(std::string_view spriteName) {
  if (Sprite* sprite = target ? target->Get<Sprite>() : nullptr) sprite->SetPicture(spriteName);
}

void NoticeRedDot::AddTargetTick(std::int64_t tick) {
  if (currentTargetTick == 0 || tick < currentTargetTick) currentTargetTick = tick;
  StopRoutine(timerRoutine);
  timerRoutine = StartRoutine(TimerRoutine());
}

void NoticeRedDot::HideRedDot() {
  StopRoutine(timerRoutine);
  if (currentTargetTick != 0) SwitchRedDot(false);
}

Routine NoticeRedDot::TimerRoutine() {
  for (;;) {
    co_await Seconds(1);
    // Whole seconds, cut towards zero: with half a second left this is 0, so the dot may show up
    // to a second early.
    const std::int64_t remaining =
        (currentTargetTick - Host::Current().clock.UtcTicks()) / kTicksPerSecond;
    CW_DEBUG(LogFormat("Red Dot Test: {0}",
                       std::min<std::int64_t>(remaining, std::numeric_limits<int>::max())));
    if (remaining <= 0) break;
  }
  CW_DEBUG(Log("Red Dot Test: Reddot Show"));
  currentTargetTick = 0;
  ShowRedDot();
}

}  // namespace cw
