#pragma once

#include <string>
#include <string_view>

namespace cw {

class QuestData;
class StageData;
struct QuestRow;

/// One of a quest's texts, with its machine or the upgrade item filled in.
std::string QuestText(std::string_view key, const QuestRow& quest, const StageData& stage);
/// From 0 to 1, in whole per cents, so that only a finished quest has a full bar.
float QuestProgress(const QuestData& quest);
/// Such as "14/20".
std::string QuestCountText(const QuestData& quest);

/// The sprites for what is to be done, and for what it is done to. Either may be empty.
std::string_view QuestVerbIcon(const QuestRow& quest);
std::string QuestSubjectIcon(const QuestRow& quest, const StageData& stage);

}  // namespace cw
