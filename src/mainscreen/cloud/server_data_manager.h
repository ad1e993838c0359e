#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/data/date_time.h"
#include "engine/scene/component.h"
#include "state/cloud/cloud_records.h"

namespace cw {

class GameCenterManager;

/// Backs the stored records up to the cloud service, and restores them from it, for a player
/// signed in to the games service. It sits on "Main", for the whole run; the records' side of
/// the work is `CloudRecords`.
///
/// Every request ends on a later frame, in one of the signals below or in its own completion.
/// Nothing is sent without a service address, a signed-in account and a valid id.
class ServerDataManager : public Component {
 public:
  using DataSet = CloudRecords::DataSet;
  using ResultLoadData = CloudRecords::ResultLoadData;
  using OnDataLoadedFn = std::function<void(const std::optional<ResultLoadData>&)>;

  static constexpr std::string_view kSavePath = "/SaveUserData";
  static constexpr std::string_view kLoadPath = "/LoadUserData";
  static constexpr float kDefaultTimeoutSeconds = 10;

  /// Null before "Main" exists.
  static ServerDataManager* Instance();
  static GameCenterManager& CurrentCenter();

  /// Saves the game being played, and sends every stored record.
  void SaveDataToServer();
  /// With `sceneReset`, replaces the stored records by the cloud copy and starts the main game
  /// from it. Without, hands the copy, or nothing on any failure, to `OnDataLoaded`, and shows no
  /// toast of its own.
  void LoadDataFromServer(bool sceneReset, OnDataLoadedFn OnDataLoaded);

  /// How long a request may take before it counts as failed.
  float RequestTimeout() const { return requestTimeout; }
  void SetRequestTimeout(float seconds) { requestTimeout = seconds; }

  /// True after a backup, false after a restore has begun.
  Signal<bool> OnSuccess;
  /// True after a failed backup, false after a failed restore.
  Signal<bool> OnFailure;
  /// A request was not sent.
  Signal<> OnUIUpdate;
  /// The date of the last backup sent, on the local clock.
  DateTime SaveDateTime;

 private:
  void OnCreate() override;

  /// Calls `OnSuccess` with the reply for a reply whose `result` is 1, and `OnFail` for anything
  /// else: no answer, a bad status, or a text that is no such reply.
  Routine PostJson(std::string jsonSendData, std::string serverURL,
                   std::function<void(const std::string&)> OnSuccess, Action OnFail);
  /// Whether a request may be sent: there is a service, and a signed-in account with a valid id.
  static bool CanSend();
  /// Likewise, and when not the request ends with the failure toast.
  bool PassesAccountChecks(bool isSave);
  void EndWithFailure(bool isSave);
  void Restore(const CloudRecords::Items& items);
  static void FinishRestore(bool keepVip);
  static std::string ServiceUrl(std::string_view path);
  static void SetLoadingDim(bool active);

  float requestTimeout = kDefaultTimeoutSeconds;
};

}  // namespace cw
