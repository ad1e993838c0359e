#pragma once

#include <string>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Button;
class EventData;
class Label;
class Sprite;
struct EventInvestRow;

/// One investment: what it improves, its effect now and next, and the button that buys a level.
class ItemInvest : public Component {
 public:
  /// Of the next level, in event points.
  static int PriceOf(const EventInvestRow& row, const EventData& event);
  /// An effect value as a factor, such as "x1.10".
  static std::string resultStr(const EventInvestRow& row, int investValue);

  void SetData(const EventInvestRow& info, int eventType);
  void refreshData();
  void onClick_Invest();

  void Bind(Binder& bind) override;

  /// Asks for the next level of that row.
  Signal<const EventInvestRow&> onLevelUpEvent;

 private:
  const EventData& Event() const;
  void DrawTarget();

  const EventInvestRow* mInvestInfo = nullptr;
  int curEvent = 0;

  Handle<Label> lbTitle;
  Handle<Label> lbCurState;
  Handle<Sprite> sprTargetMachine;
  Handle<Button> btnUpgrade;
  Handle<Sprite> sprPointIcon;
  Handle<Label> lbPrice;
  Handle<Sprite> spBefore;
  Handle<Label> lbBefore;
  Handle<Object> afterState;
  Handle<Sprite> spAfter;
  Handle<Label> lbAfter;
  Handle<Object> MaxNoti;
  Handle<Object> Arrow;
};

}  // namespace cw
