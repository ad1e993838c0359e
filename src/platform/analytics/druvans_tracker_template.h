#pragma once

#include <string>

namespace cw {

enum class ADAnalyticsType { BANNER, INST, VIDEO };

/// A real-money purchase, as the trackers hear of it.
struct TrackedPurchase {
  std::string orderId;
  std::string productId;
  float price = 0;
  std::string currencyType;
  std::string paymentMethod;
};

/// The base of the tracker add-ons. Each overrides what its service wants to hear.
class DruvansTrackerTemplate {
 public:
  virtual ~DruvansTrackerTemplate() = default;

  virtual void Init() {}
  /// The distribution channel.
  virtual std::string GetChannelID() const { return "tessik8"; }
  virtual void SetChargeRecordEnabled(bool /*value*/) {}
  virtual void RecordUser() {}
  virtual void RecordServer(const std::string& /*serverName*/) {}
  virtual void OnRecordPurchaseRequest(const TrackedPurchase& /*purchase*/) {}
  virtual void OnRecordPurchaseSuccess(const TrackedPurchase& /*purchase*/) {}
  virtual void OnRecordPurchaseFail(const std::string& /*orderId*/,
                                    const std::string& /*productId*/) {}
  virtual void OnRecordPurchaseSuccessOnly(const TrackedPurchase& /*purchase*/) {}
  virtual void OnRecordAdEvent(ADAnalyticsType /*adType*/, bool /*isSuccess*/) {}
};

}  // namespace cw
