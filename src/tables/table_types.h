#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cw {

enum class CARDTYPE { NONE = -1, MOLD, MANAGER, MACHINE, SLOT, SPECIAL };

/// The game that a card belongs to: `NONE` for the main game, otherwise an event's id.
enum class EVENT_TYPE { NONE };

enum class QUESTTYPE {
  UPGRADE_MACHINE,
  SLOT_ADDSLOT,
  EQUIP_MANAGER,
  JUMP_MACHINE,
  SELLCAKE,
  ADD_GOLD,
  USE_GOLD,
  ADD_CARD,
  ADD_ITEM_10200,
  USE_ITEM_10200,
  UPGRADE_CARD,
  EQUIP_MANAGER_MOLD,
  UPGRADE_MOLD,
  NONE,
};

/// An `ACCURE` quest always counts; a `REALTIME` quest only while the quest bar shows it.
enum class QUESTPROCESSINGTYPE { ACCURE, REALTIME };

enum class INVEST_TYPE { UPGRADE_SPEED, UPGRADE_PRODUCTION, DECREASE_PRICE };

enum class E_RELATED_TYPE { REVENUE_ADD = 1, UPGRADE_SALE };

/// The member's name, or the number of a value that has none.
std::string ToString(CARDTYPE type);
std::string ToString(QUESTTYPE type);

/// These take a member's exact name, or a number.
std::optional<CARDTYPE> ParseCardType(std::string_view text);
std::optional<EVENT_TYPE> ParseEventType(std::string_view text);
std::optional<QUESTTYPE> ParseQuestType(std::string_view text);

/// Takes a member's exact name only.
std::optional<QUESTPROCESSINGTYPE> ParseQuestProcessingType(std::string_view text);

}  // namespace cw
