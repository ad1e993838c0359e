#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace cw {

class CardGaugeUI;
class FactoryManagerSpine;
class ItemRelatedStat;
class Label;
class Sprite;
struct RelatedRow;

/// One card set, in the list or at the head of its detail: its figures, their gauges and the next
/// bonus to be won.
class ItemRelated : public Component {
 public:
  /// `onTouch` hears the set's index, and may be empty.
  void setData(const RelatedRow& set, std::function<void(int)> onTouch);
  void redrawData();
  void redrawAlarm();
  /// Shows or hides the gauges and the next bonus.
  void activeInfo(bool active);
  void onClick_Related();

  const RelatedRow* GetInfo() const { return info; }

  void Bind(Binder& bind) override;

 private:
  void DrawCards();
  void DrawNextBonus();

  Handle<Label> lbTitle;
  Handle<Sprite> spBG;
  Handle<Object> spReddot;
  Handle<Object> objInfo;
  Handle<ItemRelatedStat> nextBonus;
  /// Both by the card's place in the set.
  std::vector<Handle<FactoryManagerSpine>> figures;
  std::vector<Handle<CardGaugeUI>> gauges;

  const RelatedRow* info = nullptr;
  std::function<void(int)> touchCB;
};

}  // namespace cw
