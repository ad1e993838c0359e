/*
 * Draws the current stage's open quests into a fixed set of rows, and below them the bar that
 * counts cleared quests towards the stage's target. UpdateAll refreshes rows and bar from the
 * player's record, while DrawTimeAttackIcon and SetEventpoint refresh the time attack and the
 * event points. The time attack icon's own active state is shared: DrawClearBar reads it to decide
 * on the clear arrow. Anything that changes the bar's width must come before DrawClearBar, which
 * sizes the segments and places the icon from it.
 */
#include "mainscreen/quests/quest_ui.h"

#include <algorithm>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/anim/tween.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/sprite.h"
#include "floor/guided_stages.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_ui_item.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/stages/stage_time_attack_info.h"

namespace cw {
namespace {

/// The hiring stage of the main game hands out its first quests one at a time.
constexpr int kGuidedQuests = 4;

float ShareOf(int count, int target) {
  // A target of zero or less reads as fully reached, which avoids a division by zero.
  return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1;
}

// Null in an event game or when the stage has no row in the table; callers take that as "no time
// attack here".
const StageTimeAttackRow* CurrentTimeAttack() {
  if (IsEventGame()) return nullptr;
  return Metadata::StageTimeAttack().GetInfo(Me::Home().CurrentStageIdx());
}

void PayTimeAttack(int rewardIdx) {
  RewardPopupRequest request;
  TycoonHelper::AddRewardListItem(CurrentGameType(), request.rewards, rewardIdx, 1, 0);
  // The reward is granted before it is presented, so the popup only displays what the player
  // already has.
  Me::Home().Grant(request.rewards);
  // Only a chest with a table row sets pictures; for other rewards the request keeps its own
  // defaults.
  if (const ChestRow* chest =
          DataIndex::IsChest(rewardIdx) ? Metadata::Chest().GetInfo(rewardIdx) : nullptr) {
    request.backImg = chest->BackImg;
    request.frontImg = chest->FrontImg;
    request.coverImg = chest->CoverImg;
  }
  Ports::MainScreen().PresentRewards(request);
}

}  // namespace

CW_COMPONENT(QuestUI);

void QuestUI::Bind(Binder& bind) {
  bind.Ref("questBG", questBG);
  bind.Ref("GridItem", GridItem);
  bind.Refs("Items", Items);
  bind.Ref("Tweener", Tweener);
  bind.Ref("transPBRoot", transPBRoot);
  bind.Ref("ObjectClear", ObjectClear);
  bind.Ref("ObjectClearArrow", ObjectClearArrow);
  bind.Ref("PBBar", PBBar);
  bind.Ref("GridPBBar", GridPBBar);
  bind.Refs("PBBars", PBBars);
  bind.Ref("LabelClear", LabelClear);
  bind.Ref("LabelNextStageGuide", LabelNextStageGuide);
  bind.Ref("eventPointBG", eventPointBG);
  bind.Ref("spEventPointIcon", spEventPointIcon);
  bind.Ref("lbEventPoint", lbEventPoint);
  bind.Ref("objTimeAttack", objTimeAttack);
  bind.Ref("objTimeAttack_Time", objTimeAttack_Time);
  bind.Ref("objTimeAttack_Reward", objTimeAttack_Reward);
  bind.Ref("lbTimeAttackTime", lbTimeAttackTime);
  bind.Value("segment-gap", segmentGap);
  bind.Value("event-point-room", eventPointRoom);
  bind.Click("OnClickBar", &QuestUI::OnClickBar);
  bind.Click("onClick_TimeAttack", &QuestUI::onClick_TimeAttack);
}

void QuestUI::SetActive(bool active) {
  // Must be tested before the owner is switched on below, or it would already count as active. The
  // tween thus restarts only when the bar comes out of hiding, not on repeated calls.
  if (active && !Owner().IsActiveInHierarchy()) Tweener->Restart();
  isActive = active;
  Owner().SetActive(active);
  transPBRoot->SetActive(active);
}

void QuestUI::UpdateAll() {
  const auto stage = Me::Home().CurrentStageData;
  const std::size_t filled = stage ? FillRows(*stage) : 0;
  // Only the spare rows are hidden: this follows every sale, and hiding a row would cancel a tap.
  for (std::size_t i = filled; i < Items.size(); ++i) Items[i]->Hide();
  // With no row filled, whether for lack of a stage or of open quests, the grid gives way to the
  // next-stage guide.
  GridItem->Owner().SetActive(filled > 0);
  GridItem->Reposition();
  LabelNextStageGuide->SetActive(filled == 0);
  if (stage) DrawClearBar(*stage);
}

// Walks the quests in table order and puts the open ones into the rows from the top, until quests
// or rows run out. IsAcitveQuest is refreshed on the way, but only for the quests the loop
// reaches.
std::size_t QuestUI::FillRows(const StageData& stage) {
  const StageRow* row = stage.stageInfo();
  // The shorter of the two lists sets the limit, so a saved stage and its table row may differ in
  // length. A missing row gives 0 and leaves all rows spare.
  const std::size_t count = row != nullptr ? std::min(row->Quests.size(), stage.quests.size()) : 0;
  const bool isGuided = !IsEventGame() && stage.Idx == GuidedStages::kHiringStageIdx;
  std::size_t filled = 0;
  int cleared = 0;
  for (std::size_t i = 0; i < count && filled < Items.size(); ++i) {
    const auto& quest = stage.quests[i];
    // Requiring a quest info here is what lets QuestUIItem::SetData dereference it without a
    // check.
    quest->IsAcitveQuest = !quest->isCleared && quest->questInfo() != nullptr;
    if (quest->isCleared) ++cleared;
    if (!quest->IsAcitveQuest) continue;
    Items[filled++]->SetData(quest);
    // With two quests cleared, the third takes the first row and the loop stops, so a single quest
    // shows. Once the first four are cleared, the rest fill the rows as usual.
    if (isGuided && cleared < kGuidedQuests) break;
  }
  return filled;
}

void QuestUI::DrawClearBar(const StageData& stage) {
  const int cleared = stage.QuestClearCount;
  const int target = stage.MaxQuestClearCount();
  // One more than the target, as the empty bar is a position too: 10 quests have the 11 stops 0/10
  // to 10/10.
  PBBar->SetSteps(target + 1);
  PBBar->SetValue(ShareOf(cleared, target));
  LabelClear->SetText(Format("{0}/{1}", cleared, target));
  // The clear button and the bar exclude each other: reaching the target swaps one for the other.
  ObjectClear->SetActive(cleared >= target);
  transPBRoot->SetActive(cleared < target);
  ObjectClearArrow->SetActive(!objTimeAttack->IsActiveSelf());
  DrawSegments(target);
  PlaceTimeAttackIcon(stage);
}

void QuestUI::DrawSegments(int target) {
  const int available = static_cast<int>(PBBars.size());
  const int shown = std::min(available, target);
  for (int i = 0; i < available; ++i) PBBars[i]->SetActive(i < shown);
  // Leaves before the division below when the target is zero or there are no segments.
  if (shown <= 0) return;

  // The segments share the bar's track inside its rim of two pixels a side.
  const int width = (static_cast<int>(PBBar->Owner().Size().x) - kBarRim) / shown;
  // A bar 204 wide with 10 segments gives (204 - 4) / 10 = 20 for each cell; with a gap of 2 the
  // segment itself is 18 wide. The integer division drops any remainder, so the segments may end a
  // few pixels short of the rim.
  for (const auto& segment : PBBars) {
    segment->SetSize({static_cast<float>(width - segmentGap), segment->Size().y});
  }
  GridPBBar->SetCellSize({static_cast<float>(width), GridPBBar->CellSize().y});
  GridPBBar->Reposition();
}

void QuestUI::PlaceTimeAttackIcon(const StageData& stage) {
  const StageTimeAttackRow* attack = CurrentTimeAttack();
  if (attack == nullptr) return;
  const float share = ShareOf(attack->ClearCount, stage.MaxQuestClearCount());
  // The offset is taken from the bar's middle: a goal of 15 out of 20 quests is a share of 0.75,
  // which on a bar 200 wide gives x = 50. The height stays as it was.
  objTimeAttack->SetLocalPosition(
      {(share - 0.5f) * PBBar->Owner().Size().x, objTimeAttack->LocalPosition().y});
}

void QuestUI::OnClickBar() {
  MainUI* hub = TycoonFacade::mainUI();
  if (hub == nullptr) return;
  const auto stage = Me::Home().CurrentStageData;
  // The checks run in order and the first that applies gives the one toast shown; the popup opens
  // only when none does.
  if (!Me::Home().PossibleClearQuets()) {
    hub->ShowToast("toast_dont_enough_quest_clear_count");
  } else if (!IsEventGame() && stage->IsTimeAttack(stage->Idx)) {
    hub->ShowToast("toast_timeattack_clear");
  } else if (stage->stageInfo()->NextStageIdx == Metadata::LastIdx) {
    hub->ShowToast("toast_last_stage");
  } else {
    hub->OpenStageClearPopup(stage);
  }
}

void QuestUI::DrawTimeAttackIcon() {
  const StageTimeAttackRow* attack = CurrentTimeAttack();
  // While the reward is still flying, icon and arrow stay as they are. Without a time attack row
  // the method goes on regardless, so that the icon gets hidden.
  if (attack != nullptr && isTimeAttackAni) return;
  const auto& stage = Me::Home().CurrentStageData;
  // The row is tested first, so the stage is not touched where there is no time attack.
  const bool isOn = attack != nullptr && stage->IsTimeAttack(stage->Idx);
  ActiveTimeAttackIcon(isOn);
  ObjectClearArrow->SetActive(!isOn);
  if (!isOn) return;
  const bool isWon = stage->QuestClearCount >= attack->ClearCount;
  // Reaching the quest count swaps the clock for the reward.
  objTimeAttack_Reward->SetActive(isWon);
  objTimeAttack_Time->SetActive(!isWon);
  lbTimeAttackTime->SetText(stage->GetRemainTimeAttack(stage->Idx));
}

void QuestUI::ActiveTimeAttackIcon(bool show) { objTimeAttack->SetActive(show); }

void QuestUI::onClick_TimeAttack() {
  const StageTimeAttackRow* attack = CurrentTimeAttack();
  if (attack == nullptr) return;
  StageData& stage = *Me::Home().CurrentStageData;
  // Too few cleared quests bring up the description; otherwise the tap tries to claim the reward.
  if (stage.QuestClearCount < attack->ClearCount) {
    Ports::MainScreen().ShowToast("toast_timeattack_desc");
  } else if (stage.IsTimeAttack(stage.Idx, /*timeover=*/true)) {
    // The clear is recorded before the payout, so the redraw below already works from the new
    // state.
    stage.SetTimeAttackClear(stage.Idx);
    PayTimeAttack(attack->RewardIdx);
    DrawTimeAttackIcon();
  }
}

void QuestUI::FitClearRow(bool withEventPoints) {
  // The template's layout is measured once, on the first call and before anything is moved.
  // Measuring again later would start from the shortened bar and shrink it further each time.
  if (!fullClearRow) {
    fullClearRow = ClearRow{.barWidth = PBBar->Owner().Size().x,
                            .clearWidth = ObjectClear->Size().x,
                            .barRoot = transPBRoot->LocalPosition(),
                            .clearButton = ObjectClear->LocalPosition(),
                            .count = LabelClear->Owner().LocalPosition()};
  }
  const ClearRow& full = *fullClearRow;
  // The bar keeps its left end, where the count stands.
  const float room = withEventPoints ? eventPointRoom : 0;
  // Half the room, because shortening a centred bar draws in both ends. A bar of 400 with room for
  // 100 becomes 300 and moves 50 to the left, so its left end stays at -200. Without event points
  // the room is 0 and the measured layout returns.
  const Vec2 shift{room / 2, 0};
  PBBar->SetLength(full.barWidth - room);
  ObjectClear->SetSize({full.clearWidth - room, ObjectClear->Size().y});
  transPBRoot->SetLocalPosition(full.barRoot - shift);
  ObjectClear->SetLocalPosition(full.clearButton - shift);
  LabelClear->Owner().SetLocalPosition(full.count + shift);
}

void QuestUI::SetEventpoint() {
  FitClearRow(IsEventGame());
  // Redrawn after the fit, since segments and time attack icon are laid out from the bar's new
  // width.
  if (const auto stage = Me::Home().CurrentStageData) DrawClearBar(*stage);
  eventPointBG->SetActive(IsEventGame());
  if (!IsEventGame()) return;
  spEventPointIcon->SetPicture(ConstString::GetEventPointIcon(CurrentGameType()));
  DrawEventPoint();
}

Vec2 QuestUI::EventPointPosition() const { return lbEventPoint->Owner().WorldPosition(); }

void QuestUI::DrawEventPoint() {
  lbEventPoint->SetText(Util::ConvertNumberToShort(Me::Home().eventData.point));
}

}  // namespace cw
