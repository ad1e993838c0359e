#pragma once

#include <vector>

#include "tables/table_types.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class ChestUIItem;
class FactoryMgr;
class Label;
class MainUI;
class ProgressBar;
class QuestData;
class Sprite;
struct ChestRow;

/// One quest: what it asks, how far it is, and the chest that its claim pays.
class PopupQuestDetail : public popup_base_ui {
 public:
  using popup_base_ui::Show;
  void Show(const QuestData& data, int questOrder);

  void OnClickClaim();
  /// Points at the press for a quest of the press, and explains any other that has no line.
  void OnClickHelp();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void DrawProgress(const QuestData& data);
  void drawReward(const ChestRow& chestInfo);
  bool IsPressQuest() const;
  void ShowHelpAtPress();
  /// Points at something on the floor, pans the floor to it and closes.
  void ShowHelp(FactoryMgr& floor, MainUI& mainUI, Object* target, float targetY);
  /// The same for something in the floor's overlay.
  void ShowHelpInUI(FactoryMgr& floor, MainUI& mainUI, Object& target, float targetY);

  Handle<Label> LabelTitle;
  Handle<Label> LabelText;
  Handle<ProgressBar> PBClear;
  Handle<Label> LabelClear;
  Handle<Sprite> SpriteChest;
  Handle<Object> BtnHelp;
  Handle<Object> BtnClaim;
  Handle<Object> rewardCard;
  Handle<Label> lbRewardCard;
  Handle<Object> line;
  std::vector<Handle<ChestUIItem>> rewardItems;

  int order = 0;
  int layer = 0;
  QUESTTYPE questType = QUESTTYPE::NONE;
  bool isReward = false;
};

}  // namespace cw
