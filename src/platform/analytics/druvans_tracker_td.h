#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/analytics/druvans_tracker_template.h"
#include "platform/analytics/tracker_config.h"

namespace cw {

/// Reports ads and purchases to the device's analytics library. Only Android opens a session.
class DruvansTrackerTD : public DruvansTrackerTemplate {
 public:
  void Init() override;
  std::string GetChannelID() const override;
  void SetChargeRecordEnabled(bool value) override { enableChargeRecord = value; }
  void RecordUser() override;
  void OnRecordPurchaseRequest(const TrackedPurchase& purchase) override;
  void OnRecordPurchaseSuccess(const TrackedPurchase& purchase) override;
  void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
  void OnRecordPurchaseSuccessOnly(const TrackedPurchase& purchase) override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;

 private:
  bool RecordsPurchases() const;
  static void RecordCustomPrices(const TrackedPurchase& purchase);

  /// There once the session has started.
  std::optional<QTDConfig> mConfig;
  std::string userId = "0";
  /// The orders that are placed and not yet paid.
  std::set<std::string> orderCache;
  bool enableChargeRecord = true;
};

}  // namespace cw
