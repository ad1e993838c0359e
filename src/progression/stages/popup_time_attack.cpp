/*
 * Shows the time attack of the current stage and, on closing, starts its clock and sends the
 * reward icon in an arc to the quest bar. The popup object lives until the icon lands: `startAni`
 * hides the panels, and `endAni` destroys the popup. Meanwhile `SetFlying` keeps `isAni` here and
 * `isTimeAttackAni` on the quest bar equal, and holds back the bar's own icon.
 */
#include "progression/stages/popup_time_attack.h"

#include "core/const_string.h"
#include "core/game_type.h"
#include "core/time_util.h"
#include "engine/anim/motion.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/stages/stage_time_attack_info.h"

namespace cw {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 3;
constexpr float kLaunchScale = 1.2f;
constexpr Vec2 kShrunkScale{0.35f, 0.35f};

QuestUI* QuestBar() {
  const MainUI* mainUI = TycoonFacade::mainUI();
  return mainUI != nullptr ? mainUI->questUI.Get() : nullptr;
}

/// On the parabola that passes `via` at half time.
Vec2 AlongArc(Vec2 from, Vec2 via, Vec2 to, float t) {
  // At t = 0.5 the factor 4t(1 - t) is 1, which lifts the midpoint exactly onto `via`; at both
  // ends it is 0. From (0, 0) to (10, 0) via (5, 4), t = 0.25 gives (2.5, 3).
  const Vec2 bulge = via - (from + to) * 0.5f;
  return from + (to - from) * t + bulge * (4 * t * (1 - t));
}

}  // namespace

CW_COMPONENT(PopupTimeAttack);

void PopupTimeAttack::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("backdrop", dim);
  bind.Ref("target", popup);
  bind.Ref("ani_path", ani_path);
  bind.Ref("spRewardIcon", spRewardIcon);
  bind.Ref("spRewardIcon_Ani", spRewardIcon_Ani);
  bind.Ref("lbGoal", lbGoal);
  bind.Ref("lbTimer", lbTimer);
  bind.Click("onClick_TimeAttack", &PopupTimeAttack::onClick_TimeAttack);
}

void PopupTimeAttack::showTimeAttackPopup() {
  Show();
  const StageTimeAttackRow* row = Metadata::StageTimeAttack().GetInfo(Me::Home().CurrentStageIdx());
  // A stage without a time attack row has nothing to announce, so the popup goes away again.
  if (row == nullptr) return Destroy();
  spRewardIcon->SetPicture(ConstString::GetPointPassIconString(row->RewardType));
  spRewardIcon_Ani->SetPicture(spRewardIcon->GetPicture());
  lbGoal->SetText(LocalizeFormat("popup_timeattack_desc", row->ClearCount));
  lbTimer->SetText(TimeUtil::GetTimeTopStringFromIntSec(row->Time, 0));
}

void PopupTimeAttack::OnClickClose() {
  // A second tap during the flight must not restart the clock or the motion.
  if (isAni || !is_valid_popup()) return;
  if (IsEventGame()) return Destroy();
  Me::GetBaseHome().CurrentStageData->SetStartTimeAttack();
  startAni();
}

void PopupTimeAttack::startAni() {
  // The start point is read before the panels are hidden and the flyer is moved to another parent.
  const Vec2 from = spRewardIcon->Owner().WorldPosition();
  const Vec2 via = ani_path->WorldPosition();
  const Vec2 to = QuestBar()->objTimeAttack->WorldPosition();
  dim->SetActive(false);
  popup->SetActive(false);
  SetFlying(true);

  Object& flyer = spRewardIcon_Ani->Owner();
  // Under the popup's root, the flyer stays visible while `popup` is inactive.
  flyer.SetParent(&Owner());
  flyer.SetWorldPosition(from);
  flyer.SetLocalScale(kLaunchScale);
  flyer.SetActive(true);
  // The shrink is timed longer than the flight, which ends it early: after 1 of 3 seconds the ease
  // has covered about 90%, so the icon lands at a scale near 0.43.
  Motion::ScaleTo(flyer, kShrinkSeconds, kShrunkScale, Ease::OutExpo);
  Motion::Run(
      flyer, kFlightSeconds, Ease::Linear,
      [=, &flyer](float t) { flyer.SetWorldPosition(AlongArc(from, via, to, t)); },
      [this] { endAni(); });
}

void PopupTimeAttack::endAni() {
  SetFlying(false);
  Destroy();
  HideNow();  // Nothing is left to play a close motion.
}

void PopupTimeAttack::SetFlying(bool isFlying) {
  isAni = isFlying;
  QuestUI& bar = *QuestBar();
  bar.isTimeAttackAni = isFlying;
  // Drawn after the flag is cleared and before the icon is shown, so the bar's icon appears up to
  // date.
  if (!isFlying) bar.DrawTimeAttackIcon();
  bar.ActiveTimeAttackIcon(!isFlying);
}

void PopupTimeAttack::OnDestroy() {
  // Covers a popup destroyed in mid-flight, which would leave the flag set on the bar. After a
  // normal landing `isAni` is already false. The bar may be gone by now.
  if (isAni && QuestBar() != nullptr) QuestBar()->isTimeAttackAni = false;
}

}  // namespace cw
