#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "state/reward_data.h"
#include "state/saved_record.h"
#include "state/tutorial_flag.h"
#include "tables/table_types.h"

namespace cw {

/// Everything the player has earned in one game: the main one, or an event. Reach it through `Me`.
///
/// The stored members are those of `SavedRecord`. A load replaces them all, and a stage clear the
/// stage, so whatever outlives a frame keeps a `shared_ptr` or looks the record up again.
class UserData : public SavedRecord, public Tracked {
 public:
  static constexpr std::string_view StrUserData = "UserData_Wobbet";
  static constexpr std::string_view StrUserData_Events = "UserData_Event_";
  static constexpr std::string_view RECEIVE_TIME_KEY = "received_share_time";

  explicit UserData(int gameType);
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  bool IsEventRecord() const { return GameType != 0; }

  // Storage: user_data_storage.cpp.

  /// Loads the record, or starts it afresh. Unsaved changes are dropped.
  void InitUserData();
  /// False when nothing usable is stored. A damaged text is kept under a key of its own.
  bool LoadData();
  /// Stores this record, and with it every other one that has unsaved changes.
  void SaveData();
  /// Stores this record alone, if it differs from what it last loaded or stored.
  void StoreIfChanged();
  /// The record as it would be stored.
  std::string ToText() const;

  /// The preference key of this record, or with a type other than 0 that of an event's.
  std::string GetStrUserDataPath(int type = 0) const;

  // Items and currencies: user_data_items.cpp.

  /// Either gem id gives paid and free gems together.
  int GetItemCount(int key) const;
  int GetCash() const;
  int GetOnlyCash() const;
  int GetOnlyFreeCash() const;
  int GetAdCoin() const;
  int GetUpgradeItem() const;
  /// Raises no event and saves nothing.
  void SetItemCount(int key, int amount);
  void AddUpgradeItem(int amount);

  /// Gains, or with a negative amount spends, in whichever record holds the item. It does not
  /// refuse to overspend: callers test the balance first. A time warp's amount is gold.
  bool AddItemCount(int key, int amount);
  bool AddItemCount(int key, const BigInt& amount);
  /// Adds every line of a reward.
  void Grant(const RewardList& rewards);

  BigInt GetGold() const;
  void AddGold(const BigInt& amount);

  /// Null for a card that is not owned. `cards` holds them all.
  std::shared_ptr<CardData> GetCard(int key) const { return cards.Get(key); }
  void CreateCard(int key);
  /// The manager cards, those with the most copies first.
  std::vector<std::shared_ptr<CardData>> GetCardExchangeList() const;
  bool IsCardExchange() const;

  /// Drops every listener of the change events, the event points' included.
  void RemoveEventAll();

  // Time away and the double-income boost: user_data_offline.cpp.

  /// Marks now as the moment the player left, unless an offer is still on screen.
  void ResetOfflineRewardTime();
  /// Fills the event station's box for the time away, and offers the gold of that time.
  void UpdateOfflineValue();
  /// False while the offline popup is open.
  bool isOfflineReward() const { return !offlineOfferOpen; }
  void OnOfflinePopupOpened() { offlineOfferOpen = true; }
  /// The absence is paid for, and is never offered again.
  void OnOfflinePopupClosed();

  bool IsMultiplierActivated() const { return boostSeconds > 0; }
  /// The boost's remaining seconds; never negative.
  int MultiplierActivationTime() const { return boostSeconds; }
  void SetMultiplierActivationTime(const BigInt& seconds);
  void AddMultiplierActivationTime(const BigInt& amount);

  // Daily counters, ads and the daily reward: user_data_ads.cpp.

  int maxAdActivationCount() const;
  /// The boost views used today.
  int GetAdActivationTimeIndex() const;
  void ReduceRemainAdActivationTime();
  bool IsResetAvailable() const;
  void ResetRemainAdActivationCount();
  void SetAdActivationCount(int count) { remainAdActivationCount = count; }

  int maxAdTicketBuyCount() const;
  void ReduceRemainAdTickeyBuyCount();
  bool IsResetAdTicketAvailable() const;
  void ResetRemainAdTicketBuyCount();
  void SetAdTicketBuyCount(int count) { remainAdTicketBuyCount = count; }

  /// Whether the shop's free gems can be taken, and the seconds until they can.
  bool IsOfferwallAdsReward() const;
  std::int64_t GetOfferwallAdsTime() const;

  bool IsSkipQuestClearAds() const;
  bool IsSkipStageClearAds() const;
  bool IsSkipChestDoubleAds() const;
  /// Whether an interstitial follows the next quest claim.
  bool PossiblePlayAds() const;

  bool IsAdsSkipActive() const;
  /// The ad skip of the main game's stored record, before any record is loaded: nothing while none
  /// is stored, and false for a text that cannot be read.
  static std::optional<bool> StoredAdsSkip();
  void setAdsSkipActive(bool active);
  void setAdsSkipActive_Event(bool active);

  bool PossibleReward() const;
  void RewardDaily();

  bool CheckShowSocialShare() const;
  void SetRecevedShareTime();

  /// The cross-promotion rewards taken; kept in the main record.
  const OrderedMap<int, bool>& GetOtherGame() const;
  void SetOtherGameRewarded(int index);

  // Card sets: user_data_card_sets.cpp.

  void refreshRelatedValue();
  /// The summed bonus of the completed sets; always 0 in an event game.
  float getRelatedValue(E_RELATED_TYPE type) const;
  /// Raises a set's badge when its bonus has grown.
  void checkRelatedAlarm(int idx, float value);
  void setRelatedAlarm(int idx, float value, bool view);
  void setRelatedAlarmView(int idx, bool view);
  bool isRelatedAlarm(int idx) const;
  bool isAllRelatedAlarm() const;

  // Stages, tutorial and language: user_data.cpp.

  /// -1 without a stage.
  int CurrentStageIdx() const;
  void AddStage(int idx);
  bool PossibleClearQuets() const;
  /// Moves on to the next stage, or says in a toast why not.
  void ClearStage(bool cheat = false);
  void ForcedClearStage(int stageIdx);
  void UnequipCardAll();

  void AddOpennedFactory(int idx);
  bool IsContainsOpennedFactory(int idx) const;
  void AddTotalQuestClear(int amount) { TotalQuestClearCount += amount; }

  void AddTutorialFlag(TUTORIAL_FLAG flag) { TutorialFlag |= static_cast<int>(flag); }
  void SetMaxTutorialFlag();
  bool IsEmptyTutorial() const { return TutorialFlag == 0; }
  /// Event games have no tutorial: there, every step counts as done.
  bool ContainTutorialFlag(TUTORIAL_FLAG flag) const;

  const std::string& GetCurrentLanguage() const;
  void SetCurrentLanguage(std::string value, bool save);
  void InitLangauge();
  /// Speaks the language that the stored main record chose, or else the device's, before any
  /// record is loaded: the tables that loading needs take a while, under a screen that has words.
  static void ApplyStoredLanguage();

  /// Paid and free gems together. Like `OnChangeAdCoin`, raised on the record that was called.
  Signal<int> OnChangeCash;
  Signal<const BigInt&> OnChangeGold;
  Signal<int> OnChangeUpgradeCardItem;
  Signal<int> OnChangeAdCoin;

  /// The boost seconds as last loaded, before the time away was taken off.
  int OriginMultiplierActivationtime = 0;

 private:
  /// `code` if some known language has it, the device's language when it is empty, else English.
  static std::string LanguageOrDevices(std::string code);
  void Copy(SavedRecord data);
  void StartFirstStage();
  void Store();
  void SaveIfNotCurrent();

  int OwnCount(int key) const;
  bool AddToRunningEvent(int key, int amount);
  void SpendGems(int amount);
  bool SpendItem(int key, int amount);
  bool GainItem(int key, int amount);
  void AnnounceItem(int key);
  void SetGold(const BigInt& gold);
  void CountQuest(QUESTTYPE type, const BigInt& amount);

  void FillPointBox();
  bool IsBeforeStage(int mainStageIdx, int eventStageIdx) const;
  void MoveToStage(int stageIdx);

  OrderedMap<E_RELATED_TYPE, float> related_Value;
  /// The text last loaded or stored; empty until the record is initialised.
  std::string storedText;
  bool isResave = false;
  bool offlineOfferOpen = false;
  /// The station's box is filled up to this moment, if it is later than `RewardCheckTime`.
  std::int64_t boxFilledTime = 0;
  std::int64_t lastResetTime = 0;
  std::int64_t lastResetTimeForSlot = 0;
};

}  // namespace cw
