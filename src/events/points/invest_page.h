#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class ItemInvest;
class ScrollView;
struct EventInvestRow;

/// The page of the event window on which points buy lasting upgrades of the press and the station.
class InvestPage : public Component {
 public:
  void setInvestData(int type);
  void refreshData();

  void Bind(Binder& bind) override;

 private:
  ItemInvest& AddCell();
  void onLevelUpEvent(const EventInvestRow& row);
  /// Steps aside for the sign over a rail; the station has none.
  void ShowSpeedup(int layer);

  int eventType = 0;
  Handle<ScrollView> scrollInvest;
  Handle<Object> gridInvest;
  Handle<Object> prefInvestItem;
  std::vector<Handle<ItemInvest>> mInvestItems;
};

}  // namespace cw
