#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/analytics/firebase_helper.h"
#include "state/reward_data.h"
#include "state/tuning.h"

namespace cw {

class Drawable;

/// The play operations that many features share. The tuning values are in `Tuning()`.
class TycoonHelper {
 public:
  using Parameters = FirebaseHelper::Parameters;

  static constexpr float DefaultRailMoveTime = 9;
  static constexpr int UnknwonItemIdx = -1;
  static constexpr int OneSec = 60;
  /// The press is line 0.
  static constexpr int MoldLayerIndex = 0;
  static constexpr int DefaultLevel = 1;
  static constexpr int DefaultBonusValue = 1;
  static constexpr float icon_scale_small = 0.3f;
  static constexpr float icon_scale_middle = 0.6f;
  static constexpr float icon_scale_middle_large = 0.8f;
  static constexpr float icon_scale_large = 1;

  /// Takes the tuning values from the "Define" table. They also follow it by themselves.
  static void InitDefineDatas();

  /// What a chest holds, for the current game unless another is named. It grants nothing.
  /// Nothing for a chest without a row.
  static std::optional<RewardList> GetChestGacha(int idx, int gachaCount = 1);
  static std::optional<RewardList> GetChestGacha(int idx, int gachaCount, int gameType);

  /// The gold of a time warp on the current stage. The seconds for which the boost would still
  /// run count twice.
  static BigInt GoldOfTimeWarp(int seconds);
  /// The nuts that an ended event's closing exchange gives for the event's own nuts.
  static int TradedEventNuts(int eventNuts);
  /// Adds a reward for the record of `gameType` to a list: a chest as its contents, and a time
  /// warp as the gold of that record's stage.
  static void AddRewardListItem(int gameType, RewardList& list, int rewardIdx, int rewardValue,
                                int rewardType);
  /// Adds a reward as it is.
  static void AddRewardListItem_BoxItem(RewardList& list, int rewardType, int rewardIdx,
                                        int rewardValue);
  /// `count` copies, spread at random over the stage's manager cards.
  static RewardList GetStageManagerCard(int count);

  /// Lights a drawable with the shared band of light, or puts it out; nothing for none.
  static void StartShineObject(Drawable* renderer);
  static void StopShineObject(Drawable* renderer);

  /// Plays an interstitial, unless one has just played or the ads are removed.
  static void PlayInterstitialAds();
  /// An ad coin for nothing, in development builds.
  static void PlayRewardAds();

  static void SecTimeToDHMS(std::int64_t secTime, int& day, int& hour, int& minute, int& sec);
  static void SecTimeToDH(std::int64_t secTime, int& day, int& hour);

  /// The analytics parameters of a purchase, and of a spend that is about to be made.
  static Parameters GetInappParam(std::string_view type, int idx, std::string_view spot = {});
  static Parameters GetSpendParam(int quantity, std::string_view ref, bool gem,
                                  std::string_view spot = {});
};

}  // namespace cw
