/*
 * Loads, repairs and stores a record as text in the host's preferences, under a key for its game
 * type. InitUserData loads the text, starts the first stage if that yields none, and then takes
 * `storedText` as the baseline for later comparisons. While `storedText` is empty the record
 * counts as not ready, and SaveIfNotCurrent and StoreIfChanged leave it alone.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/storage/record_keys.h"
#include "state/storage/record_repair.h"
#include "state/storage/record_text.h"
#include "state/storage/save_control.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr std::string_view kLanguageMember = "CurrentLanguage";

void ReportDamage(int gameType, const std::string& text, const std::vector<std::string>& faults,
                  std::string_view outcome) {
  // The set folds repeated faults into one mention. The damaged text is kept by a call among the
  // log's arguments, so removing the log line would also lose the copy.
  const std::set<std::string> distinct(faults.begin(), faults.end());
  LogWarning("{} is damaged ({}) and {}; its text is kept under {}", RecordKey(gameType),
             fmt::join(distinct, ", "), outcome, KeepDamagedText(gameType, text));
}

// Missing or unreadable text gives 0, which loses to RewardCheckTime when FillPointBox takes the
// later mark.
std::int64_t LoadBoxTime(int gameType) {
  const std::string text = Host::Current().preferences.GetString(BoxTimeKey(gameType));
  return DateTime(ParseNumber<std::int64_t>(text).value_or(0)).Ticks();
}

}  // namespace

// Passing kMainGameType asks for this record's own key, not for the main game's.
std::string UserData::GetStrUserDataPath(int type) const {
  return RecordKey(type != kMainGameType ? type : GameType);
}

std::string UserData::ToText() const { return WriteRecordText(*this); }

// Reads a single member from the main record's text without loading the record. Text that does not
// parse, or a member that is absent or no string, leads to an empty code.
void UserData::ApplyStoredLanguage() {
  const std::string text = Host::Current().preferences.GetString(RecordKey(kMainGameType));
  const std::optional<Json> stored = Json::Parse(text);
  const Json* chosen = stored ? stored->Find(kLanguageMember) : nullptr;
  const std::string code = chosen != nullptr && chosen->IsString() ? chosen->AsString() : "";
  Localization::Current().SetLanguage(LanguageOrDevices(code));
}

void UserData::InitUserData() {
  // Cleared first, so that item changes during the set-up do not store a half-built record.
  storedText.clear();
  LoadData();
  if (!CurrentStageData) StartFirstStage();
  if (Ports::HasMainScreen()) {
    for (int slot = 0; slot < Metadata::Shop().AdShopItemCount(); ++slot) {
      shopData.GetRemainingOpenFreeChestSec(slot);
    }
  }
  InitLangauge();
  refreshRelatedValue();
  // Taken last, so that changes made by the set-up itself do not later look unsaved.
  storedText = ToText();
}

void UserData::StartFirstStage() {
  FirstConnectTime = GameTime::UtcTicks();
  // The stage must exist before the gold is added, since SetGold drops gold without one.
  AddStage(Metadata::Stage().GetFirstStageIdx(GameType));
  AddGold(Tuning().Base_money);
  if (IsEventRecord()) {
    AddItemCount(DataIndex::MoldManagerIdx, 1);
  } else {
    collectionData.AddCollection(kMainGameType, 1);
  }
}

// False covers both absent and unreadable text.
bool UserData::LoadData() {
  const std::string text = Host::Current().preferences.GetString(GetStrUserDataPath());
  if (text.empty()) return false;

  std::vector<std::string> faults;
  std::optional<SavedRecord> data = ReadRecordText(text, GameType, faults);
  if (!data) {
    ReportDamage(GameType, text, faults, "starts afresh");
    return false;
  }
  RecordRepair::Run(*data, faults);
  if (!faults.empty()) {
    ReportDamage(GameType, text, faults, "was repaired");
    isResave = true;
  }
  if (!IsEventRecord()) RecordRepair::checkStageCollection(*data);

  Copy(std::move(*data));
  // Has to follow Copy, because SaveData writes this record and not `data`.
  if (isResave) SaveData();
  return true;
}

void UserData::Copy(SavedRecord data) {
  // These two are moved into `data` because the assignment below replaces the whole saved part,
  // and they should outlive it.
  data.OpenCardList = std::move(OpenCardList);
  data.prevGetAdd = prevGetAdd;
  SavedRecord::operator=(std::move(data));
  for (const auto& [idx, card] : cards) card->Equip(card->FactoryLayer);
  boxFilledTime = LoadBoxTime(GameType);

  // The boost and the hiring cool-down have run on while the record lay stored.
  OriginMultiplierActivationtime = boostSeconds;
  boostSeconds -= std::clamp(GameTime::SecondsSince(LastConnectTime), 0, boostSeconds);
  if (eventData.EmployCoolStartSec + eventData.EmployCoolTimeSec <= GameTime::UtcSeconds()) {
    eventData.EmployCoolTimeSec = 0;
  }
}

void UserData::SaveData() {
  SaveControl& control = SaveControl::Current();
  // The timer restarts even if the game has not started and nothing is written.
  control.saveTimer = 0;
  if (!control.isStartGame) return;
  Store();
  Me::SaveChangedRecords();
  control.NoteSave();
}

void UserData::SaveIfNotCurrent() {
  if (GameType == CurrentGameType() || storedText.empty()) return;
  StoreIfChanged();
  SaveControl::Current().NoteSave();
}

void UserData::StoreIfChanged() {
  // Store stamps the time only after this comparison, so the mere passing of time is no change.
  if (SaveControl::Current().isStartGame && !storedText.empty() && ToText() != storedText) Store();
}

void UserData::Store() {
  // A record without a stage has not been loaded, and must not replace the stored one.
  if (!CurrentStageData) return;
  // Stamped before the text is made, so that the text holds the moment from which Copy counts the
  // time away.
  LastConnectTime = GameTime::UtcTicks();
  storedText = ToText();

  Preferences& preferences = Host::Current().preferences;
  preferences.SetString(GetStrUserDataPath(), storedText);
  // A mark that is not ahead of RewardCheckTime adds nothing, so its key is removed and no old
  // value is loaded later.
  if (IsEventRecord() && boxFilledTime > RewardCheckTime) {
    preferences.SetString(BoxTimeKey(GameType), std::to_string(boxFilledTime));
  } else {
    preferences.DeleteKey(BoxTimeKey(GameType));
  }
}

}  // namespace cw
