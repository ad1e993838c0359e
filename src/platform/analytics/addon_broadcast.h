#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/analytics/druvans_tracker_template.h"

namespace cw {

/// Passes every tracker call to each add-on, in the order they were registered.
class AddonBroadcast : public DruvansTrackerTemplate {
 public:
  /// Does nothing if an add-on of exactly this type is there.
  template <class T>
  void RegisterAddon() {
    if (!Has(typeid(T))) addons.push_back(std::make_unique<T>());
  }

  void Init() override;
  /// The first add-on's.
  std::string GetChannelID() const override;
  void SetChargeRecordEnabled(bool value) override;
  void RecordUser() override;
  void RecordServer(const std::string& serverName) override;
  void OnRecordPurchaseRequest(const TrackedPurchase& purchase) override;
  void OnRecordPurchaseSuccess(const TrackedPurchase& purchase) override;
  void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
  void OnRecordPurchaseSuccessOnly(const TrackedPurchase& purchase) override;
  void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;

 private:
  bool Has(const std::type_info& type) const;

  std::vector<std::unique_ptr<DruvansTrackerTemplate>> addons;
};

}  // namespace cw
