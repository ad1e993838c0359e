/*
 * Converts the enums used in tables to and from their names. Each `Members` object pairs a list of
 * names with the number of the first one, so a name's position decides its value. The lists must
 * therefore keep the order of the enum declarations, and a new member needs its name at the same
 * place.
 */
#include "tables/table_types.h"

#include <algorithm>
#include <span>

#include "engine/data/text.h"

namespace cw {
namespace {

/// An enum whose members are numbered consecutively from `first`.
template <class Enum>
struct Members {
  std::optional<Enum> ByName(std::string_view text) const {
    const auto found = std::find(names.begin(), names.end(), Trim(text));
    if (found == names.end()) return std::nullopt;
    // For card types `first` is -1: "MANAGER" is at position 2, which gives 1, the value of
    // `CARDTYPE::MANAGER`.
    return static_cast<Enum>(first + (found - names.begin()));
  }

  std::optional<Enum> ByNameOrNumber(std::string_view text) const {
    // The number is not checked against the names, so an event id such as 7 passes as an
    // `EVENT_TYPE` without a named member.
    if (const auto number = ParseNumber<int>(text)) return static_cast<Enum>(*number);
    return ByName(text);
  }

  std::string NameOf(Enum value) const {
    const int number = static_cast<int>(value);
    // The six card type names cover -1 to 4, so a value of 5 comes out as "5".
    if (number < first || number >= first + std::ssize(names)) return std::to_string(number);
    return std::string(names[number - first]);
  }

  std::span<const std::string_view> names;
  int first = 0;
};

constexpr std::string_view kCardTypeNames[] = {"NONE",    "MOLD", "MANAGER",
                                               "MACHINE", "SLOT", "SPECIAL"};
constexpr std::string_view kEventTypeNames[] = {"NONE"};
constexpr std::string_view kQuestTypeNames[] = {
    "UPGRADE_MACHINE", "SLOT_ADDSLOT", "EQUIP_MANAGER",
    "JUMP_MACHINE",    "SELLCAKE",     "ADD_GOLD",
    "USE_GOLD",        "ADD_CARD",     "ADD_ITEM_10200",
    "USE_ITEM_10200",  "UPGRADE_CARD", "EQUIP_MANAGER_MOLD",
    "UPGRADE_MOLD",    "NONE"};
constexpr std::string_view kProcessingTypeNames[] = {"ACCURE", "REALTIME"};

constexpr Members<CARDTYPE> kCardTypes{kCardTypeNames, static_cast<int>(CARDTYPE::NONE)};
constexpr Members<EVENT_TYPE> kEventTypes{kEventTypeNames};
constexpr Members<QUESTTYPE> kQuestTypes{kQuestTypeNames};
constexpr Members<QUESTPROCESSINGTYPE> kProcessingTypes{kProcessingTypeNames};

}  // namespace

std::string ToString(CARDTYPE type) { return kCardTypes.NameOf(type); }

std::string ToString(QUESTTYPE type) { return kQuestTypes.NameOf(type); }

std::optional<CARDTYPE> ParseCardType(std::string_view text) {
  return kCardTypes.ByNameOrNumber(text);
}

std::optional<EVENT_TYPE> ParseEventType(std::string_view text) {
  return kEventTypes.ByNameOrNumber(text);
}

std::optional<QUESTTYPE> ParseQuestType(std::string_view text) {
  return kQuestTypes.ByNameOrNumber(text);
}

std::optional<QUESTPROCESSINGTYPE> ParseQuestProcessingType(std::string_view text) {
  // Numbers are not accepted here: "1" gives nothing rather than `REALTIME`.
  return kProcessingTypes.ByName(text);
}

}  // namespace cw
