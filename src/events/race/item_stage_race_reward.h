#pragma once

#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Button;
class Label;
class Sprite;
class Tween;

/// A reward beside the race's ladder. While the race runs it is claimed with a tap, in ladder
/// order, once its milestone is reached; on the ended page it only shows what the video pays.
class ItemStageRaceReward : public Component {
 public:
  void setData(int order, int needValue, int rType, int rIdx, int rValue, Action callback);
  void setDataEnd(int rType, int rIdx, int rValue);
  void drawInfo();
  static Color GetBgColor(bool enable);
  void setCheck(bool check);
  void onClick_BG();

  bool IsClaimed() const;

  void Bind(Binder& bind) override;

 private:
  void DrawReward();
  void Paint(bool lit);
  void SetPulsing(bool pulsing);

  Handle<Sprite> spBG;
  Handle<Button> eventTrigger;
  Handle<Sprite> spIcon;
  Handle<Label> lbValue;
  Handle<Object> reward;
  /// Beats while this is the reward to claim next.
  Handle<Tween> twScale;

  int order = 0;
  int _needValue = 0;
  int _rType = 0;
  int _rIdx = 0;
  int _rValue = 0;
  bool isEndCell = false;
  Action _onRecieveEnd;
};

}  // namespace cw
