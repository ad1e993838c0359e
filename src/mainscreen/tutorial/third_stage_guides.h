#pragma once

namespace cw {

class FactoryMgr;
class MainUI;
class StageData;

/// Leads the player through the stage that introduces managers, one seat and one line at a time.
/// The lines that are not due lose their open buttons here; claiming a quest brings them back.
class ThirdStageGuides {
 public:
  static constexpr int kStageIdx = 20103;

  explicit ThirdStageGuides(MainUI& hub);

  // On any other stage these do nothing.

  void GuideToPressSeat() const;
  void GuideToFirstLine() const;
  void GuideToLineSeat(int layer) const;

 private:
  void HideOpenButton(int layer) const;
  int ClearedQuests() const;

  MainUI& hub;
  /// Null on any other stage.
  FactoryMgr* floor = nullptr;
  const StageData* stage = nullptr;
};

}  // namespace cw
