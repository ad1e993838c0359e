#pragma once

#include <cstddef>
#include <vector>

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

class Grid;
class Label;
class ProgressBar;
class QuestUIItem;
class Sprite;
class StageData;
class Tween;

/// The quest bar: the stage's open quests, the way to its clear, its time attack and, in an event,
/// the points.
class QuestUI : public Component {
 public:
  void UpdateAll();
  void SetActive(bool active);
  bool IsActive() const { return isActive; }

  void DrawTimeAttackIcon();
  void ActiveTimeAttackIcon(bool show);
  void SetEventpoint();
  void DrawEventPoint();
  /// Where collected points fly to, in the UI's world units.
  Vec2 EventPointPosition() const;

  /// Opens the stage-clear popup, or says in a toast why not.
  void OnClickBar();
  void onClick_TimeAttack();

  void Bind(Binder& bind) override;

  /// The time attack's reward is flying to the bar, and its icon waits for it.
  bool isTimeAttackAni = false;
  Handle<Object> questBG;
  Handle<Object> objTimeAttack;

 private:
  /// Returns how many it filled.
  std::size_t FillRows(const StageData& stage);
  void DrawClearBar(const StageData& stage);
  void DrawSegments(int target);
  void PlaceTimeAttackIcon(const StageData& stage);
  /// In an event the clear row gives the end of its bar to the event points, so that they hang
  /// over no part of the floor.
  void FitClearRow(bool withEventPoints);

  Handle<Grid> GridItem;
  std::vector<Handle<QuestUIItem>> Items;
  Handle<Tween> Tweener;
  Handle<Object> transPBRoot;
  Handle<Object> ObjectClear;
  Handle<Object> ObjectClearArrow;
  Handle<ProgressBar> PBBar;
  Handle<Grid> GridPBBar;
  std::vector<Handle<Object>> PBBars;
  Handle<Label> LabelClear;
  Handle<Object> LabelNextStageGuide;
  Handle<Object> eventPointBG;
  Handle<Sprite> spEventPointIcon;
  Handle<Label> lbEventPoint;
  Handle<Object> objTimeAttack_Time;
  Handle<Object> objTimeAttack_Reward;
  Handle<Label> lbTimeAttackTime;
  /// Of the bar's width that its rim takes, left and right together.
  static constexpr int kBarRim = 4;
  /// Between one segment and the next.
  int segmentGap = 0;
  /// How much of the bar's width the event points take.
  float eventPointRoom = 0;
  /// The clear row as its template lays it out, without the event points.
  struct ClearRow {
    float barWidth;
    float clearWidth;
    Vec2 barRoot;
    Vec2 clearButton;
    Vec2 count;
  };
  std::optional<ClearRow> fullClearRow;

  bool isActive = true;
};

}  // namespace cw
