#pragma once

#include <string>
#include <string_view>

#include "tables/source/keyed_table.h"
#include "tables/table_types.h"

namespace cw {

struct QuestRow : BaseInfo::BaseDataInfo {
  QUESTTYPE QuestType = QUESTTYPE::NONE;
  /// The line that the quest is tied to, or `QuestInfo::AllStageQuestIdx`.
  int QuestIdx = 0;
  QUESTPROCESSINGTYPE ProcessingType = QUESTPROCESSINGTYPE::ACCURE;
  /// Text keys: the quest bar's line, the detail text and the detail title.
  std::string QuestText1;
  std::string QuestText2;
  std::string QuestText3;
};

/// What each quest counts ("Quest").
class QuestInfo : public KeyedTable<QuestRow> {
 public:
  static constexpr int AllStageQuestIdx = -1;

  /// The icons for the first and for the last word of a `QUESTTYPE` name; empty if it has none.
  static std::string_view getTopIcon(std::string_view word);
  static std::string_view getBottomIcon(std::string_view word);
  static std::string_view getUpgradeItemIcon();

 private:
  void ReadColumns(RowReader& row, Info& info) override;
};

}  // namespace cw
