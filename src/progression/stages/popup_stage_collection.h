#pragma once

#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class CakeCollection;
class CakeEventCollection;
class Label;

/// The showcase of every cake the player has reached: the main game's on one tab, the events' on
/// the other. It works on the main record, whatever game is being played.
class PopupStageCollection : public popup_base_ui {
 public:
  static constexpr int kMainTab = 0;
  static constexpr int kEventTab = 1;

  void showStageCollection();
  /// Also marks that tab's cakes as seen.
  void changeTap(int index);
  void onClick_Tap(int index) { changeTap(index); }
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void BuildMainCakes();
  void BuildEventGroups();
  void HideRedDots();
  void DrawCompletion();
  void DrawTabDots();
  void MarkSeen();

  // These four are by tab.
  std::vector<Handle<Object>> tap;
  std::vector<Handle<Button>> btnTap;
  std::vector<Handle<Object>> grid;
  std::vector<Handle<Object>> rowModels;
  Handle<Label> lbComplete;
  Handle<Object> dot_normal;
  Handle<Object> dot_event;

  std::vector<Handle<CakeCollection>> cakeMainList;
  std::vector<Handle<CakeEventCollection>> cakeEventList;
  int currentTab = kMainTab;
};

}  // namespace cw
