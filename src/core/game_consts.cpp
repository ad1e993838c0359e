/*
 * Answers questions about the application's identity by asking the current host or its settings on
 * each call; nothing is cached, so a host must be current before any of these is used.
 */
#include "core/game_consts.h"

#include "engine/host/host.h"

namespace cw::GameConsts {

std::string AppName() { return Host::Current().AppName(); }
std::string StoreId() { return Host::Current().settings.GetString("store_id"); }
std::string AdAppId() { return Host::Current().settings.GetString("ad_app_id"); }
std::string BUNDLE_ID() { return Host::Current().BundleId(); }

std::string GAME_INFO_URL() { return Host::Current().settings.GetString("web_url"); }
std::string GAME_REVIEW_URL() { return GAME_INFO_URL(); }

bool IsChinese() { return Host::Current().settings.GetBool("region_chinese"); }

}  // namespace cw::GameConsts
