/*
 * Moves a record from stage to stage and keeps its opened factories, its tutorial bits and the
 * player's language. Both ways of leaving a stage make sure that the target exists before
 * MoveToStage drops anything, because that step resets the gold and gives up the old stage. The
 * language belongs to the main record, and every other record reads and writes it there.
 */
#include "state/user_data.h"

#include <algorithm>
#include <utility>

#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/data/localization.h"
#include "platform/native/qoj_native.h"
#include "state/me.h"
#include "state/ports.h"
#include "tables/metadata.h"

namespace cw {
namespace {

// The seven step bits add up to 127. ALL would also set bits that belong to no step.
constexpr TUTORIAL_FLAG kEveryTutorialStep =
    TUTORIAL_FLAG::PROCESSING_MOLD | TUTORIAL_FLAG::OPEN_MACHINE | TUTORIAL_FLAG::CLICK_SLOT |
    TUTORIAL_FLAG::CLICK_QUEST_COMPLETE | TUTORIAL_FLAG::CLICK_NEXT_STAGE |
    TUTORIAL_FLAG::UPGRADE_MANAGER | TUTORIAL_FLAG::CLICK_GACHA_FREE;

// A code counts as known when it occurs anywhere within a known language's name. An empty code
// would match every name, so LanguageOrDevices replaces it before asking.
bool IsPartOfKnownLanguage(const std::string& code) {
  return std::ranges::any_of(Localization::Current().KnownLanguages(), [&](const auto& language) {
    return language.find(code) != std::string::npos;
  });
}

}  // namespace

std::string UserData::LanguageOrDevices(std::string code) {
  if (code.empty()) code = QojNative::getLocaleCode();
  if (!IsPartOfKnownLanguage(code)) code = Localization::kFallbackLanguage;
  return code;
}

UserData::UserData(int gameType) : SavedRecord(gameType) {}

int UserData::CurrentStageIdx() const { return CurrentStageData ? CurrentStageData->Idx : -1; }

void UserData::AddStage(int idx) {
  // A stage that is still there is logged and then replaced all the same. MoveToStage empties the
  // member first, so its own call doesn't log.
  if (CurrentStageData) LogError("CurrentStageData isnt null, stageIdx: {}", CurrentStageData->Idx);
  CurrentStageData = std::make_shared<StageData>(GameType, idx);
  CurrentStageData->CompleteQuests();
}

bool UserData::PossibleClearQuets() const {
  return CurrentStageData && CurrentStageData->stageInfo() != nullptr &&
         CurrentStageData->QuestClearCount >= CurrentStageData->MaxQuestClearCount();
}

void UserData::ClearStage(bool cheat) {
  // The cheat skips only the quest check. The next stage must still exist in the table of this
  // record's game.
  if (!cheat && !PossibleClearQuets()) {
    Ports::MainScreen().ShowToast("dont_possible_clear_stage");
    return;
  }
  const StageInfo::Info* row = CurrentStageData ? CurrentStageData->stageInfo() : nullptr;
  if (row == nullptr || !Metadata::Stage().GetInfos(GameType).Contains(row->NextStageIdx)) {
    Ports::MainScreen().ShowToast("dont_exist_next_stage");
    return;
  }
  MoveToStage(row->NextStageIdx);
}

void UserData::ForcedClearStage(int stageIdx) {
  if (Metadata::Stage().GetInfo(GameType, stageIdx) == nullptr) return;
  MoveToStage(stageIdx);
  Ports::MainScreen().DrawEventEnterButton();
  Ports::MainScreen().UpdateBingoSpinButton();
}

void UserData::MoveToStage(int stageIdx) {
  SetGold(0);
  // The exchange clears the member before the old stage is wound up, and the local pointer keeps
  // that stage alive until the block ends. Its factory value is read before ClearStage runs on it.
  if (const auto cleared = std::exchange(CurrentStageData, nullptr)) {
    prevGetAdd = cleared->GetFactoryValueMultiNum();
    cleared->ClearStage();
  }
  Me::Home().shopData.isResetAvailable = true;
  UnequipCardAll();
  AddStage(stageIdx);
}

void UserData::UnequipCardAll() {
  for (const auto& [idx, card] : cards) card->UnEquip();
}

void UserData::AddOpennedFactory(int idx) {
  // Each factory is listed once, however often it is reported as opened.
  if (!IsContainsOpennedFactory(idx)) OpenedFactoryIdxes.push_back(idx);
}

bool UserData::IsContainsOpennedFactory(int idx) const {
  return std::ranges::find(OpenedFactoryIdxes, idx) != OpenedFactoryIdxes.end();
}

void UserData::SetMaxTutorialFlag() {
  AddTutorialFlag(kEveryTutorialStep);
  Ports::MainScreen().ActiveBottomMenus(true);
}

bool UserData::ContainTutorialFlag(TUTORIAL_FLAG flag) const {
  const int bits = static_cast<int>(flag);
  // Every bit asked for must be set: with 5 stored, a query for 3 finds only bit 1 and fails. NONE
  // is contained in any value.
  return IsEventGame() || IsEventRecord() || (TutorialFlag & bits) == bits;
}

const std::string& UserData::GetCurrentLanguage() const {
  return Me::GetBaseHome().CurrentLanguage;
}

void UserData::SetCurrentLanguage(std::string value, bool save) {
  UserData& main = Me::GetBaseHome();
  main.CurrentLanguage = std::move(value);
  // The choice is written to the main record, so a call on an event record has to save that other
  // record as well.
  if (save && IsEventRecord()) main.SaveData();
}

void UserData::InitLangauge() {
  // The language is settled before it is applied, since the stored one may be empty or no longer
  // known. Nothing is saved for this.
  SetCurrentLanguage(LanguageOrDevices(GetCurrentLanguage()), false);
  Localization::Current().SetLanguage(GetCurrentLanguage());
}

}  // namespace cw
