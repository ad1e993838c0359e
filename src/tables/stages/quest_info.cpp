/*
 * Fills quest rows from their columns and picks icon names for the words of a quest type. Both
 * icon lookups share one search over a constant table, and a word without an entry gives an empty
 * view.
 */
#include "tables/stages/quest_info.h"

#include <span>

#include "core/game_type.h"

namespace cw {
namespace {

struct WordIcon {
  std::string_view word;
  std::string_view icon;
};

constexpr WordIcon kQuestTopIcons[] = {
    {"UPGRADE", "Quest_Levelup"}, {"EQUIP", "Quest_AddManager"}, {"SLOT", "Quest_AddSlot"},
    {"JUMP", "Quest_Jump"},       {"USE", "Quest_MinusMoney"},   {"ADD", "Quest_PlusMoney"},
};

constexpr WordIcon kQuestBottomIcons[] = {
    {"GOLD", "Quest_Money"},  {"CARD", "Quest_Card"},    {"MACHINE", "Quest_Any"},
    {"MANAGER", "Quest_Any"}, {"MOLD", "Quest_Molding"}, {"ADDSLOT", "Quest_Any"},
};

constexpr std::string_view kUpgradeItemWord = "10200";

std::string_view IconOf(std::span<const WordIcon> icons, std::string_view word) {
  const auto* found = FirstWhere(icons, [&](const WordIcon& entry) { return entry.word == word; });
  return found != nullptr ? found->icon : std::string_view();
}

}  // namespace

std::string_view QuestInfo::getTopIcon(std::string_view word) {
  return IconOf(kQuestTopIcons, word);
}

std::string_view QuestInfo::getBottomIcon(std::string_view word) {
  // This word is tested before the table because its icon depends on the current game, which a
  // constant table cannot express.
  return word == kUpgradeItemWord ? getUpgradeItemIcon() : IconOf(kQuestBottomIcons, word);
}

std::string_view QuestInfo::getUpgradeItemIcon() {
  return IsEventGame() ? "Quest_Seed" : "Quest_Nut";
}

void QuestInfo::ReadColumns(RowReader& row, Info& info) {
  const auto type = row.Try("quest_type", ParseQuestType);
  // `Try` has already logged the cell and failed the row; `Drop` also keeps the row itself out of
  // the table.
  if (!type) return row.Drop();
  info.QuestType = *type;
  info.QuestIdx = row.Int("quest_idx");
  info.ProcessingType =
      row.Try("process_type", ParseQuestProcessingType).value_or(QUESTPROCESSINGTYPE::ACCURE);
  info.QuestText1 = row.Text("quest_text1");
  info.QuestText2 = row.Text("quest_text2");
  info.QuestText3 = row.Text("quest_text3");
}

}  // namespace cw
