#pragma once

#include <string_view>

#include "platform/analytics/firebase_helper.h"

namespace cw {

class UserData;

/// The analytics parameters that name the current game, and its current stage.
FirebaseHelper::Parameter SeasonParameter();
FirebaseHelper::Parameter StageParameter();

/// A window that offers a rewarded video has opened.
void ReportVideoOffer();
/// The reward of a video, or of the VIP status in its place, was paid.
void ReportAdReward(std::string_view contents);
/// The same, for a reward that went to another record than the current one.
void ReportAdReward(std::string_view contents, const UserData& record);
FirebaseHelper::Parameters AdRewardParameters(const UserData& record);

/// For a window that closes: the banner stays only on the first stages of the main game.
void RestoreBanner();

}  // namespace cw
