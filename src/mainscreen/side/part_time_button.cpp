/*
 * Shows a countdown while no hires are left, and opens the part-time manager on a click.
 * RefreshState decides whether the countdown is visible, and OnUpdate runs it only while it is.
 */
#include "mainscreen/side/part_time_button.h"

#include "core/time_util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "floor/factory_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/storage/save_control.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kAnyLine = -1;

}  // namespace

CW_COMPONENT(PartTimeButton);

void PartTimeButton::Bind(Binder& bind) {
  bind.Ref("labelRemainTime", labelRemainTime);
  bind.Ref("objRemainTime", objRemainTime);
  bind.Click("OnClick", &PartTimeButton::OnClick);
}

void PartTimeButton::RefreshState() {
  objRemainTime->SetActive(SaveControl::Current().isStartGame &&
                           Me::Home().eventData.RemainEmployCnt() <= 0);
}

void PartTimeButton::OnUpdate() {
  if (!SaveControl::Current().isStartGame || !objRemainTime->IsActiveSelf()) return;
  const EventData& hires = Me::Home().eventData;
  // A start at 1000 with a cooldown of 600 leaves 100 seconds at time 1500.
  const auto remaining =
      hires.EmployCoolStartSec + hires.EmployCoolTimeSec - GameTime::UtcSeconds();
  if (remaining > 0) {
    labelRemainTime->SetText(TimeUtil::GetTimeTopStringFromIntSec(static_cast<int>(remaining)));
    return;
  }
  // Hiding the countdown makes the check at the top stop the next frames, so the floor is
  // refreshed once per countdown and not on every frame.
  objRemainTime->SetActive(false);
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) floor->refreshFactoryManagerState();
}

void PartTimeButton::OnClick() { TycoonFacade::mainUI()->OpenPartTimeManager(kAnyLine); }

}  // namespace cw
