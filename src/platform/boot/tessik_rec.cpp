/*
 * Boots the device services from a single component that outlives its scene. `OnCreate` claims a
 * per-run slot, starts the services in a fixed order and ends with the store hook; `Instance`
 * reads the same slot. Two things go on afterwards: a routine that counts starts and may ask for a
 * rating, and an action that counts returns to the game.
 */
#include "platform/boot/tessik_rec.h"

#include <algorithm>

#include "core/debug.h"
#include "core/game_consts.h"
#include "engine/host/host.h"
#include "engine/scene/registry.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/analytics/druvans_tracker_mgr.h"
#include "platform/boot/druvans_system.h"
#include "platform/boot/qz_app_state.h"
#include "platform/prefs/x_player_prefs.h"
#include "platform/recommend/simple_webview.h"
#include "platform/share/dorader_avi_vedo.h"

namespace cw {
namespace {

constexpr char kStartCountKey[] = "APPSTART_TIMES";
constexpr float kStartCountDelay = 2;
constexpr int kFirstRatingStart = 6;
constexpr int kLastRatingStart = 7;
constexpr int kMaxStartCount = 100;

struct Booted {
  Handle<TessikRec> rec;
};

/// Counts the starts that have a network, since only those could lead to a rating.
Routine TryRateStars() {
  if (!Host::Current().device.IsReachable()) co_return;
  co_await Seconds(kStartCountDelay);
  // The stored count is cut to 99 before adding one, so it stops at 100: 5 becomes 6 and asks for
  // a rating, 6 becomes 7 and asks again, 100 stays 100. Staying above the rating range means that
  // no later start asks.
  const int starts = std::min(XPlayerPrefs::GetInt(kStartCountKey), kMaxStartCount - 1) + 1;
  if (starts >= kFirstRatingStart && starts <= kLastRatingStart) DoraderAviVedo::ShowRateApp();
  XPlayerPrefs::SetInt(kStartCountKey, starts);
  XPlayerPrefs::Save();
  CW_DEBUG(LogFormat("app start times {0}", starts));
}

}  // namespace

CW_COMPONENT(TessikRec);

TessikRec::Hooks& TessikRec::GetHooks() { return PerRun<Hooks>(); }

TessikRec* TessikRec::Instance() {
  TessikRec* rec = PerRun<Booted>().rec.Get();
  if (rec == nullptr) CW_DEBUG(LogError("TessikRec is nothing"));
  return rec;
}

void TessikRec::ShowBanner() { GameAdManager::Instance().ShowBanner(); }

void TessikRec::ShowTessikAd() {
  SimpleWebview::ShowWebviewInformation(GameConsts::BUNDLE_ID(),
                                        DruvansTrackerMgr::Instance().GetChannelID(),
                                        CurrentPlatform(), [] {});
}

void TessikRec::OnCreate() {
  Handle<TessikRec>& rec = PerRun<Booted>().rec;
  // A filled slot means that the services already run. The copy removes its whole object and
  // returns before it could start them twice.
  if (rec) {
    Owner().Destroy();
    return;
  }
  rec = this;
  Owner().KeepAcrossScenes();

  DruvansSystem::InitAllSystem();
  XPlayerPrefs::Init();
  DoraderAviVedo::Init();
  StartRoutine(TryRateStars());
  QZAppState::Instance().BindEvent_OnGameIsFocused(WhileAlive(this, [this] { OnGameRefocused(); }),
                                                   "TessikRec->OnGameRefocused");
  GameAdManager::Instance().Init();
  // Emitted last, so that whoever builds the store finds the preferences and the ad manager
  // already initialised.
  GetHooks().initStore.Emit();
}

void TessikRec::OnGameRefocused() {
  // The first return makes `count` 1 and stops here; the second makes it 2 and sets the flag,
  // which then ends each later call.
  if (++count <= 1 || isShownAd) return;
  CW_DEBUG(Log("OnGameRefocused"));
  isShownAd = true;
}

}  // namespace cw
