/*
 * Tracks whether the opening ad has been dealt with. The flag is raised either by
 * ShowGoogleOpenAd, after consulting the stored record, or by the native side's loaded message,
 * and nothing here lowers it again.
 */
#include "platform/ads/ad_manager.h"

#include <utility>

#include "core/debug.h"
#include "core/game_consts.h"
#include "engine/base/per_run.h"
#include "engine/host/host.h"
#include "engine/scene/registry.h"

namespace cw {
namespace {

constexpr char kFirstOpenKey[] = "first_open";

struct StoredRecordReader {
  AdManager::StoredAdsSkip adsSkip;
};

AdManager::StoredAdsSkip& StoredAdsSkipReader() { return PerRun<StoredRecordReader>().adsSkip; }

}  // namespace

CW_COMPONENT(AdManager);

void AdManager::InitAdmob() {
  Preferences& preferences = Host::Current().preferences;
  // A missing key reads as 0, which marks the first start: it stores 1 and goes no further. Later
  // starts read 1 and reach the region check.
  if (preferences.GetInt(kFirstOpenKey) == 0) {
    preferences.SetInt(kFirstOpenKey, 1);
  } else if (!GameConsts::IsChinese()) {
    InitGoogleOpenAd();
  }
}

void AdManager::InitGoogleOpenAd() { CW_DEBUG(Log("InitGoogleOpenAd")); }

void AdManager::SetStoredAdsSkip(StoredAdsSkip reader) {
  StoredAdsSkipReader() = std::move(reader);
}

void AdManager::ShowGoogleOpenAd() {
  const StoredAdsSkip& reader = StoredAdsSkipReader();
  // No reader, no record and a record without the skip all come out as false and raise the flag;
  // only a stored true leaves it as it was.
  const std::optional<bool> isAdsSkipActive = reader ? reader() : std::nullopt;
  if (!isAdsSkipActive.value_or(false)) didFirstOpenAd = true;
}

void AdManager::NativeAppOpenAdLoaded(std::string_view /*loaded*/) {
  CW_DEBUG(Log("NativeAppOpenAdLoaded"));
  didFirstOpenAd = true;
}

void AdManager::OnNativeMessage(std::string_view message, std::string_view argument) {
  if (message == "NativeAppOpenAdLoaded") NativeAppOpenAdLoaded(argument);
}

}  // namespace cw
