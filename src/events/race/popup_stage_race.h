#pragma once

#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "state/reward_data.h"
#include "ui/popup/popup_base_ui.h"
#include "ui/second_ticker.h"

namespace cw {

class Button;
class ItemStageRaceReward;
class ItemStageRaceValue;
class Label;
class ProgressBar;
class ScrollView;
class StageRaceData;

/// The stage race: a ladder of points to climb in a set time, one reward to each milestone. It
/// has a page before the start, one while the race runs, and one after, when a video collects
/// the rewards of every milestone reached once more.
class PopupStageRace : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupStageRace";

  void showStageRacePopup();
  void drawTime();

  /// The close button also ends the race, on whichever page.
  void onClick_Close();
  void onClick_CloseAds();
  /// Page 0 offers nothing to enter, and the ended page has nothing to draw beyond its rewards.
  void onClick_Enter() {}
  void drawRaceEnter() {}
  void drawRaceClose() {}
  void onClick_Cheat();
  void onClick_Cheat_Min();
  void onClick_Cheat_Init();

  /// What the video pays for a race: the first milestone's reward always, and each further one
  /// that the points reach; chests are drawn for the main game. Equal items are added up.
  static RewardList EndRewards(const StageRaceData& race);
  static void addRewardListItem(RewardList& list, int rewardType, int rewardIdx, int rewardValue);

  int ShownPage() const;
  float BarValue() const;

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void drawRaceRace();
  void createRaceItem();
  void redrawRaceItem();
  void createEndItem();

  std::vector<Handle<Object>> content;
  Handle<Object> btnCheat;
  Handle<Object> btnCheat_Min;
  Handle<Object> btnCheat_Init;
  Handle<Label> lbEnterTime;
  Handle<Label> lbRaceTime;
  Handle<ScrollView> scroll_Race;
  Handle<ProgressBar> barRacePoint;
  Handle<Object> barTip;
  Handle<Label> lbRacePoint;
  Handle<Object> parentRaceValue;
  Handle<Object> parentRaceReward;
  Handle<Object> itemRaceValue;
  Handle<Object> itemRaceReward;
  Handle<Button> btnCloseAds;
  Handle<ScrollView> scroll_End;
  Handle<Object> parentEndItem;

  std::vector<Handle<ItemStageRaceValue>> listRaceValue;
  std::vector<Handle<ItemStageRaceReward>> listRaceReward;
  bool hasEndItems = false;
  SecondTicker _timer;
  /// The height of one milestone.
  float itemRewardSpace = 140;
  /// The reward cells stand this far to either side of the ladder, by turns.
  float rewardColumnX = 130;
};

}  // namespace cw
