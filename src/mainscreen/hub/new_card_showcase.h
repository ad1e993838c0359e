#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cw {

class MachineMultiple;
class MainUI;
class SideRail;
struct CardRow;

/// Shows off new cards after a reward: first the cards themselves, then, with the windows out of
/// the way, the multiplier of each open line that they belong to.
class NewCardShowcase : public Component {
 public:
  /// Takes the record's list of new cards, so that none is shown twice.
  void CheckNewObject();
  void ShowNewList(const std::vector<const CardRow*>& cards);
  /// The windows are put aside for a line's multiplier.
  bool IsPlaying() const { return isPlaying; }

 private:
  MainUI& Hub() const;
  void ShowPlayList();
  /// The end of the showcase, and of a check that found nothing new.
  void ReactiveShopPopup();
  /// False when the line has nothing to show.
  bool ShowLine(SideRail& line);
  void EndLine();
  void OnUpdate() override;

  std::deque<Handle<SideRail>> playList;
  Handle<MachineMultiple> display;
  Handle<SideRail> liftedLine;
  std::string restingLayer;
  bool isPlaying = false;
};

}  // namespace cw
