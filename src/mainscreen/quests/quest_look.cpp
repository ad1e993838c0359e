/*
 * Turns a quest and its stage into the texts, the bar value and the sprite names that a quest row
 * draws. The functions keep no state, and an empty sprite name tells the caller that there is
 * nothing to draw.
 */
#include "mainscreen/quests/quest_look.h"

#include "core/const_string.h"
#include "core/util.h"
#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "state/stage/stage_data.h"
#include "tables/factory/machine_info.h"
#include "tables/stages/quest_info.h"

namespace cw {

// The machine found under QuestIdx wins; the upgrade item's name is tried only when the stage has
// no such machine, and other quests get the plain text.
std::string QuestText(std::string_view key, const QuestRow& quest, const StageData& stage) {
  if (const auto line = stage.GetFactory(quest.QuestIdx)) {
    return LocalizeFormat(key, line->MachineName());
  }
  const bool isAboutNuts =
      quest.QuestType == QUESTTYPE::ADD_ITEM_10200 || quest.QuestType == QUESTTYPE::USE_ITEM_10200;
  return isAboutNuts ? LocalizeFormat(key, ConstString::GetUpgradeItemName()) : Localize(key);
}

float QuestProgress(const QuestData& quest) {
  const BigInt goal = quest.MaxCount();
  // A goal of zero or less counts as finished, which also keeps the division below from dividing
  // by zero.
  if (goal.Sign() <= 0 || quest.CurCount >= goal) return 1;
  // Multiplying first keeps the precision, and the integer division rounds down: 199 of 200 gives
  // 99, so 0.99 and not 1.
  return (quest.CurCount * 100 / goal).ToFloat() * 0.01f;
}

std::string QuestCountText(const QuestData& quest) {
  return Format("{0}/{1}", Util::ConvertNumberToShort(quest.CurCount),
                Util::ConvertNumberToShort(quest.MaxCount()));
}

std::string_view QuestVerbIcon(const QuestRow& quest) {
  const std::string type = ToString(quest.QuestType);
  // The first word of the type's name picks the icon, so ADD_ITEM_10200 is looked up as "ADD";
  // QuestSubjectIcon uses the last word, "10200", when there is no machine index.
  return QuestInfo::getTopIcon(Split(type, '_').front());
}

std::string QuestSubjectIcon(const QuestRow& quest, const StageData& stage) {
  if (quest.QuestIdx < 0) {
    const std::string type = ToString(quest.QuestType);
    return std::string(QuestInfo::getBottomIcon(Split(type, '_').back()));
  }
  const auto line = stage.GetFactory(quest.QuestIdx);
  if (!line || line->machineInfo() == nullptr) return {};
  const std::string& image = line->machineInfo()->MachineImg;
  // Keeps the image name from "Quest" onwards, so "A/Quest_1" would give "Quest_1"; a name without
  // that word gives an empty string.
  const std::size_t start = image.find("Quest");
  return start != std::string::npos ? image.substr(start) : std::string();
}

}  // namespace cw
