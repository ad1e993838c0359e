#pragma once

#include <string>

/// The application's identity, as the settings give it.
namespace cw::GameConsts {

std::string AppName();
std::string StoreId();
std::string AdAppId();
std::string BUNDLE_ID();

/// A desktop has no store page, so both are the publisher's web page.
std::string GAME_INFO_URL();
std::string GAME_REVIEW_URL();

/// The region build hides real-money offers, and sells the premium pass for ad coins.
bool IsChinese();

}  // namespace cw::GameConsts
