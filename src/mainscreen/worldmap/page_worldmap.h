#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class ItemWorldmapStage;
class ScrollView;
class Sprite;
class back_button_closeable;

/// The map of the current game's stages, one bakery each along a winding road, from the first at
/// the bottom upwards. Each map screen holds 40 stops; further stages go on on the next screen.
class PageWorldmap : public popup_base_ui {
 public:
  /// Followed by "_normal" in the main game and "_Event" in an event.
  static constexpr std::string_view kTemplate = "Prefabs/UI/Page/PageWorldmap";
  static constexpr int kStopsPerScreen = 40;
  /// The height of one map screen.
  static constexpr float maxPosY = 4752;

  using popup_base_ui::Show;
  void Show(int curStageIdx, int nextStageIdx);
  /// Redraws every stage for the stage being played and the one after it.
  void Reset(int curStageIdx, int nextStageIdx);
  /// Holds the page open on the road from the stage just cleared to the next one.
  void ShowNextMove();
  /// Null for a stage the map does not hold.
  ItemWorldmapStage* GetStageItem(int stageIdx) const;

  ItemWorldmapStage* CurrentStageItem() const { return curStageItem.Get(); }
  ItemWorldmapStage* NextStageItem() const { return nextStageItem.Get(); }
  int StageItemCount() const { return static_cast<int>(arrStageItem.size()); }

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Init();  // NOLINT(clang-diagnostic-overloaded-virtual): the base's Init stays as it is.
  void CreateStageItem();
  void ScrollToCurrentStage();
  void setEventBG();
  /// The main game's map is the template's own picture: nothing to load.
  void drawStageBG() {}

  Handle<ScrollView> scrollView;
  Handle<Object> ObjectExit;
  Handle<back_button_closeable> BBC;
  Handle<Object> StageContainer;
  Handle<Object> StagePosNode;
  Handle<Object> stageItem;
  Handle<Sprite> spMap_1;

  std::vector<Handle<ItemWorldmapStage>> arrStageItem;
  Handle<ItemWorldmapStage> curStageItem;
  Handle<ItemWorldmapStage> nextStageItem;
  /// The season's map picture, cached while the page lasts.
  std::string _strBG;
};

}  // namespace cw
