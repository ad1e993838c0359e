/*
 * Sends the stored records to the cloud service and brings them back, one JSON request at a time
 * per call. Save and load first pass the account checks, then raise the loading dim and hand
 * PostJson a success and a failure callback; whichever runs lowers the dim again. A load with a
 * scene reset goes on through Restore, which stores the copy, changes to the main game and leaves
 * the last steps to FinishRestore. Without a reset the copy only goes back to the caller.
 */
#include "mainscreen/cloud/server_data_manager.h"

#include <memory>
#include <utility>

#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "engine/scene/registry.h"
#include "floor/factory_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/account/game_center_manager.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/local_notification.h"
#include "state/me.h"
#include "state/storage/save_control.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr char kServiceSetting[] = "cloud_url";
constexpr char kSaveFailToast[] = "toast_data_save_fail";
constexpr char kLoadFailToast[] = "toast_data_load_fail";

struct Installed {
  Handle<ServerDataManager> manager;
};

}  // namespace

CW_COMPONENT(ServerDataManager);

ServerDataManager* ServerDataManager::Instance() { return PerRun<Installed>().manager.Get(); }

GameCenterManager& ServerDataManager::CurrentCenter() { return GameCenterManager::Instance(); }

void ServerDataManager::OnCreate() { PerRun<Installed>().manager = this; }

std::string ServerDataManager::ServiceUrl(std::string_view path) {
  std::string host = Host::Current().settings.GetString(kServiceSetting);
  // An unset service gives an empty address rather than a bare path, which is what CanSend tests
  // for.
  return host.empty() ? host : host.append(path);
}

void ServerDataManager::SetLoadingDim(bool active) {
  if (MainUI* hub = TycoonFacade::mainUI()) hub->ActiveLoadingDimObject(active);
}

// A development host may skip the sign-in, but still needs a valid id and a service address.
bool ServerDataManager::CanSend() {
  const GameCenterManager& center = CurrentCenter();
  if (!Host::Current().IsDevelopment() && !center.IsLoggedIn()) {
    LogWarning("Server Data Manager: Not Logged In");
  } else if (!center.IsValidateID()) {
    LogWarning("Server Data Manager: User Id not available.");
  } else if (ServiceUrl({}).empty()) {
    LogWarning("Server Data Manager: no cloud service is set");
  } else {
    return true;
  }
  return false;
}

bool ServerDataManager::PassesAccountChecks(bool isSave) {
  if (CanSend()) return true;
  EndWithFailure(isSave);
  return false;
}

// Ends a request that never left: listeners get OnUIUpdate, not OnFailure, so the toast is shown
// here.
void ServerDataManager::EndWithFailure(bool isSave) {
  if (MainUI* hub = TycoonFacade::mainUI())
    hub->ShowToast(isSave ? kSaveFailToast : kLoadFailToast);
  OnUIUpdate.Emit();
}

// The texts and callbacks are taken by value because the coroutine outlives the call that started
// it.
Routine ServerDataManager::PostJson(std::string jsonSendData, std::string serverURL,
                                    std::function<void(const std::string&)> OnSuccess,
                                    Action OnFail) {
  const std::shared_ptr<const HttpResponse> response = Host::Current().http.Send(
      HttpRequest::PostJson(std::move(serverURL), std::move(jsonSendData), requestTimeout));
  co_await Until([&response] { return response->IsDone(); });

  if (response->IsNetworkError()) {
    LogError("Server Data Manager: {}", response->error);
    co_return OnFail();
  }
  // The body is read only after a good status; otherwise the result stays empty.
  const std::optional<int> result =
      response->IsSuccess() ? CloudRecords::ReadResult(response->body) : std::nullopt;
  if (result) {
    LogInfo("Server Data Manager: result == {}", *result);
  } else {
    LogWarning("Server Data Manager: status {} with no readable result", response->status);
  }
  // An empty result compares unequal to the success code, so an unreadable reply falls through to
  // OnFail.
  if (result == CloudRecords::kResultSuccess) co_return OnSuccess(response->body);
  OnFail();
}

void ServerDataManager::SaveDataToServer() {
  if (!PassesAccountChecks(/*isSave=*/true)) return;
  // Writes the running game to storage before the records are gathered below; otherwise the backup
  // would miss the latest progress.
  Me::Home().SaveData();

  SetLoadingDim(true);
  // One stamp serves both the request and the popup's label, so the two show the same time.
  SaveDateTime = Host::Current().clock.LocalNow();
  const CloudRecords::SendSaveData request{.userid = CurrentCenter().UserId(),
                                           .saveDate = SaveDateTime.Ticks(),
                                           .datas = CloudRecords::AllDatasToDataSets()};
  LogInfo("Server Data Manager: sending {} records", request.datas.size());
  const auto onSaved = [this](const std::string&) {
    LogInfo("Server Data Manager: Save Result == Success");
    OnSuccess.Emit(true);
    SetLoadingDim(false);
  };
  const auto onFailed = [this] {
    LogWarning("Server Data Manager: Save Result == Failure");
    OnFailure.Emit(true);
    SetLoadingDim(false);
  };
  StartRoutine(PostJson(CloudRecords::Write(request), ServiceUrl(kSavePath), onSaved, onFailed));
}

void ServerDataManager::LoadDataFromServer(bool sceneReset, OnDataLoadedFn OnDataLoaded) {
  // A look-up of the copy's date says nothing of its own: whoever asked tells the player.
  if (!sceneReset && !CanSend()) {
    if (OnDataLoaded) OnDataLoaded(std::nullopt);
    return;
  }
  if (!PassesAccountChecks(/*isSave=*/false)) return;

  SetLoadingDim(true);
  const CloudRecords::SendLoadData request{.userid = CurrentCenter().UserId()};
  // Serves network failures and unreadable replies alike. A restore tells the signal's listeners,
  // a look-up tells only its caller, and the dim goes down either way.
  const auto onFailed = [this, sceneReset, OnDataLoaded] {
    if (sceneReset) {
      LogWarning("Server Data Manager: Load Result == Failure");
      OnFailure.Emit(false);
    } else if (OnDataLoaded) {
      OnDataLoaded(std::nullopt);
    }
    SetLoadingDim(false);
  };
  const auto onLoaded = [this, sceneReset, OnDataLoaded, onFailed](const std::string& reply) {
    const std::optional<ResultLoadData> loaded = CloudRecords::ReadLoadReply(reply);
    // Returns at once because onFailed has already lowered the dim.
    if (!loaded) return onFailed();
    if (sceneReset) {
      // Restore emits its own success or failure; the dim is lowered below in both cases.
      Restore(loaded->items);
    } else if (OnDataLoaded) {
      OnDataLoaded(loaded);
    }
    SetLoadingDim(false);
  };
  StartRoutine(PostJson(CloudRecords::Write(request), ServiceUrl(kLoadPath), onLoaded, onFailed));
}

void ServerDataManager::Restore(const CloudRecords::Items& items) {
  // An empty text means no fault. A game still loading is refused before the copy is even checked.
  std::string fault = TycoonFacade::IsLoading() ? "a game is being loaded"
                                                : CloudRecords::CheckDataSets(items.datas);
  // Read before the stored records are replaced, since the copy may come from a time when the ad
  // skip was not active.
  const bool keepVip = Me::GetBaseHome().IsAdsSkipActive();
  // The copy is stored whole or not at all; nothing is reloaded unless it was.
  if (fault.empty() && !CloudRecords::AllDataSetsToDatas(items.datas)) {
    fault = "the copy could not be stored";
  }
  if (!fault.empty()) {
    LogWarning("Server Data Manager: Load Result == Failure: {}", fault);
    OnFailure.Emit(false);
    return;
  }

  LogInfo("Server Data Manager: Load Result == Data load success from server");
  // Until the restored main game stands, no save may write over the restored texts.
  SaveControl::Current().isStartGame = false;
  // The rest waits in the callback until the change of game is done, so the signal below reports a
  // restore begun, not finished.
  TycoonFacade::ChangeGame(kMainGameType, [keepVip] { FinishRestore(keepVip); });
  OnSuccess.Emit(false);
}

void ServerDataManager::FinishRestore(bool keepVip) {
  // Only ever switches the skip on: when it was inactive before the restore, whatever the copy
  // says stands.
  if (keepVip) {
    Me::GetBaseHome().setAdsSkipActive(true);
    GameAdManager::Instance().SetAdRemove(true);
    if (MainUI* hub = TycoonFacade::mainUI()) hub->UpdateAdCoin();
  }
  Me::RemoveAllEventHome();
  // Lifts the hold on saving that Restore set before changing the game.
  SaveControl::Current().isStartGame = true;
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) floor->CheckTutorial();
  LocalNotification::ClearNotification();
}

}  // namespace cw
