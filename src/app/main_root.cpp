/*
 * Takes the game from the boot scene to a running floor and keeps it saved. OnStart prepares the
 * services and starts StartGame, which shows the loading screen and loads the tables;
 * OnTablesLoaded then requests the floor and greets the player, and OnFirstFloorLoaded follows
 * when the floor stands. SaveControl's isStartGame separates the two phases: until it is set, the
 * timer and a pause save nothing.
 */
#include "app/main_root.h"

#include <cstdlib>
#include <string>

#include "app/game_switch.h"
#include "app/reminders.h"
#include "app/scene_mgr.h"
#include "core/data_index.h"
#include "core/scene_util.h"
#include "engine/audio/audio.h"
#include "engine/data/json.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "floor/factory_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/account/game_center_manager.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/local_notification.h"
#include "shop/packages/package_item_manager.h"
#include "shop/store/in_app_purchase_manager.h"
#include "state/me.h"
#include "state/storage/save_control.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"
#include "ui/effects/fx_manager.h"
#include "ui/loading_screen.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr int kLastBannerStage = DataIndex::StageBaseIdx + 3;
constexpr int kDefaultTrackingPromptCount = 99;

void LogReachability() {
  LogInfo("internetReachability, {}", Host::Current().device.IsReachable());
}

// The tutorial steps need a factory floor and are skipped without one. The banner does not depend
// on it and shows up to stage StageBaseIdx + 3.
void OnFirstFloorLoaded() {
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) {
    floor->CheckTutorial();
    MainUI& hub = *TycoonFacade::mainUI();
    hub.ShowTutorialArrowStage3_MoldManager();
    hub.ShowTutorialArrowStage3_MachineLayer1Open();
    hub.ShowTutorialArrowStage3_Machine1Manager();
    hub.CheckTutorialStage3_LastMachineOpen();
  }
  if (Me::Home().CurrentStageIdx() <= kLastBannerStage) GameAdManager::Instance().ShowBanner();
}

void RestoreVip() {
  Me::Home().setAdsSkipActive(true);
  GameAdManager::Instance().SetAdRemove(true);
}

/// The popups wait behind the loading screen, and appear in this order.
void GreetPlayer(MainUI& hub) {
  // Runs right after the floor was requested, so it must not count on the floor being there.
  UserData& record = Me::Home();
  record.UpdateOfflineValue();
  if (PackageItemManager* packages = PackageItemManager::Instance()) packages->LoadPackageData();
  if (record.packageData.IsActivePackage()) hub.OpenPackagePopup();
  if (Metadata::EventPeriod().GetEnableExchangeEvent() > 0) hub.OpenEventClosePopup();
  hub.InitAdsTimeButton();
  hub.InitBingoSpinButton();
  hub.UpdateInventoryRedDot();
  OpenTimeAttackIfDue(hub);
  record.refreshRelatedValue();
}

}  // namespace

CW_COMPONENT(Main);

// Returns null in the call that starts the scene load, so callers must be ready for that.
Main* Main::Instance() {
  Main* main = World::Current().Find<Main>();
  if (main == nullptr) {
    LogError("Let play first scene is InitScene");
    World::Current().LoadSceneAsync("InitScene");
  }
  return main;
}

float Main::deltaTime() { return Time::Delta() * timeRatio; }
float Main::deltaGameTime() { return Time::RealDelta(); }

// Created at first use. Its OnCreate connects it to the facade, which from then on can pass it
// requests to change the game.
SceneMgr& Main::sceneMgr() { return Owner().GetOrAdd<SceneMgr>(); }

void Main::OnStart() {
  Util::SetCoroutineOwner(this);
  Tuning().user_IDFA_allow = true;
  Tuning().user_IDFA_Cnt =
      Host::Current().preferences.GetInt("IDFA_CNT", kDefaultTrackingPromptCount);
  LocalNotification::Init();
  // StartGame and GreetPlayer take the hub from the facade without a null check, so it is set
  // before the routine starts.
  TycoonFacade::SetMainUI(World::Current().Find<MainUI>());
  Audio::Current().SetMasterVolume(SoundManager::StoredMusicVolume());
  Instantiate(SoundManager::kTemplate, &Owner());
  Instantiate(FXManager::kTemplate, &Owner());
  CheckVersion();
  GameCenterManager::Instance().Activate();
  StartRoutine(StartGame());
}

void Main::CheckVersion() {
  const std::string url = Host::Current().settings.GetString("version_url");
  // Without a configured address there is no check, and the version counts as possible.
  if (url.empty()) return;

  const std::string body = Json::Object({{"version", Host::Version()}}).Dump();
  // The reply comes later, perhaps after this object is gone; WhileAlive guards the captured
  // `this`. A network error or a reply that is no JSON object leaves the flag true, so a player
  // who is offline can still start.
  Host::Current().http.Send(HttpRequest::PostJson(url, body),
                            WhileAlive(this, [this](const HttpResponse& response) {
                              if (response.IsNetworkError()) return LogError("{}", response.error);
                              const auto reply = Json::Parse(response.body);
                              if (reply && reply->IsObject() && (*reply)["result"].AsInt() == 0) {
                                possibleStartVersion = false;
                              }
                            }));
}

Routine Main::StartGame() {
  if (!possibleStartVersion) co_return;
  LoadingScreen* screen = TycoonFacade::mainUI()->loadingScreen();
  screen->Show();
  // Gives the loading screen a frame to appear before the tables start to load.
  co_await NextFrame();

  LogReachability();
  const auto onLoaded = [this](bool isSucceed) { OnTablesLoaded(isSucceed); };
  co_await Metadata::Init(screen, onLoaded);
}

void Main::OnTablesLoaded(bool isSucceed) {
  // No part of the game can run without its tables, so the program quits with a failure status.
  if (!isSucceed) return Host::Current().RequestQuit(EXIT_FAILURE);

  TycoonFacade::Init();
  // Only starts the load: OnFirstFloorLoaded runs once the floor has been handed to the facade.
  sceneMgr().SetScene(SceneMgr::Scene::INGAME, OnFirstFloorLoaded);
  // Set before ClearAllNotifications, which does nothing while it is false.
  SaveControl::Current().isStartGame = true;
  ClearAllNotifications();
  if (Owner().GetOrAdd<InAppPurchaseManager>().recoveryVIP) RestoreVip();
  GreetPlayer(*TycoonFacade::mainUI());
}

void Main::OnUpdate() {
  SaveControl& control = SaveControl::Current();
  if (!control.isStartGame) return;
  // Counts up to 30 seconds of frame time. Nothing here winds the timer back, so the period relies
  // on that happening elsewhere.
  control.saveTimer += deltaTime();
  if (control.saveTimer > kSavePeriod) Me::Home().SaveData();
}

void Main::ClearAllNotifications() {
  if (SaveControl::Current().isStartGame) LocalNotification::ClearNotification();
}

void Main::OnPause(bool paused) {
  LogReachability();
  if (!paused) ClearAllNotifications();
  // Before the start there is no game in progress to stamp or save.
  if (!SaveControl::Current().isStartGame) return;

  UserData& record = Me::Home();
  if (paused) {
    // The stamp comes before the save, so that the time away is still known if the game is closed
    // while paused. Resuming takes the other branch and updates the offline value.
    record.ResetOfflineRewardTime();
    record.SaveData();
    Reminders::Schedule();
  } else {
    record.UpdateOfflineValue();
  }
}

void Main::OnQuit() {
  FXManager::ResetMaterials();
  TycoonFacade::ClearMemory();
  // A paused game has been earning since its pause, whose stamp must stand.
  if (!World::Current().IsPaused()) Me::Home().ResetOfflineRewardTime();
  // Saves last, so that a stamp renewed just above is stored with the record.
  Me::Home().SaveData();
  GameCenterManager::Instance().LogOut();
}

}  // namespace cw
