#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace cw {

class Button;
class CakeCollection;
class Label;
class Sprite;
struct StageCollectionRow;

/// The cakes of one event, and the reward for having them all.
class CakeEventCollection : public Component {
 public:
  /// The rows of one group of the table; at least one.
  void setEventCakeList(std::span<const StageCollectionRow> rows);
  void drawReward();

  /// The collected cakes, also those that have no cell.
  int getEnableCakeCount() const;
  /// The cakes on show.
  int getCakeTotalCount() const { return static_cast<int>(cakeCollections.size()); }
  /// Every cake is collected, and the reward still waits.
  bool isAllCake() const;
  bool isReward() const { return isAllCake(); }
  /// Some cake has not been seen.
  bool isView() const;
  void setCakesView();
  void setCakesHideReddot();
  void onClick_Reward();

  void Bind(Binder& bind) override;

 private:
  Handle<Label> lbEventName;
  Handle<Label> lbEventCnt;
  Handle<Button> btnReward;
  Handle<Sprite> spReward;
  Handle<Label> lbReward;
  Handle<Object> lbRewardComplete;
  /// Once the rows are set, only the cells in use.
  std::vector<Handle<CakeCollection>> cakeCollections;

  std::span<const StageCollectionRow> infos;
  int group = 0;
};

}  // namespace cw
