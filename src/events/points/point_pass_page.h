#pragma once

#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "events/points/pass_track.h"

namespace cw {

class ItemPointPassCount;
class ItemPointPassReward;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;

/// The pass page of the event window: a ladder that rises, with a free and a premium reward to
/// each step.
class PointPassPage : public Component {
 public:
  void setPointPassData(int type);
  /// Redraws the ladder, and scrolls to where the player stands on it.
  void redrawPointPassItem();
  /// Points to each track's next reward while that is claimable and out of view.
  void redrawPointPassAlarmPos();
  void unlockPremium();
  void onClick_PremiumPass();

  void Bind(Binder& bind) override;

  /// What can be claimed may have changed.
  Signal<> onRedrawn;

 private:
  /// A track's cells, and the pointer that leads to the next of them.
  struct Column {
    /// Null unless it can be claimed.
    ItemPointPassReward* NextCell() const;

    PassTrack track;
    std::vector<Handle<ItemPointPassReward>> cells;
    Handle<Object> model;
    Handle<Object> pointer;
    Handle<Sprite> pointerIcon;
  };

  void OnCreate() override;
  void createPointPassItem();
  void AddCell(Column& column, int order);
  Object& PlaceOnStep(const Object& model, std::string_view name, int order);
  void DrawPremiumButton();
  /// Springs to where the bar's tip shows, or to the ladder's foot while the tip is low.
  void RestAtTheTip(float share);
  float LadderHeight() const;
  /// The height of the ladder's foot in the frame of the pointers' rules.
  float LadderScroll() const;
  void SpringLadderTo(float foot, Action onSettled);
  void redrawPointPassAlarm();
  void PlacePointer(const Column& column);
  void onClick_RewardAlarm(const Column& column);
  void setPassItemReward(const PassTrack& track, int order);

  /// 0 until the page is first shown.
  int eventType = 0;
  float itemRewardSpace = 0;
  Column freeColumn;
  Column premiumColumn;
  std::vector<Handle<ItemPointPassCount>> itemPointCount;

  Handle<ScrollView> scrollPoint;
  Handle<Object> scrollPointContent;
  Handle<Object> pfItemCount;
  Handle<ProgressBar> barPoint;
  Handle<Label> lbScrollPoint;
  Handle<Object> btnPremiumPass;
  Handle<Label> lbBtnPremiumPass;
};

}  // namespace cw
