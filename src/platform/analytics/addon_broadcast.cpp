/*
 * Hands each tracker call on to the registered add-ons, one after another and with the same
 * arguments. GetChannelID is the exception: it asks one add-on alone, so the order of registration
 * decides the channel. Nothing is remembered for later, so an add-on registered after a call, Init
 * included, does not hear of it.
 */
#include "platform/analytics/addon_broadcast.h"

namespace cw {

std::string AddonBroadcast::GetChannelID() const {
  return addons.empty() ? DruvansTrackerTemplate::GetChannelID() : addons.front()->GetChannelID();
}

void AddonBroadcast::Init() {
  for (const auto& addon : addons) addon->Init();
}

void AddonBroadcast::SetChargeRecordEnabled(bool value) {
  for (const auto& addon : addons) addon->SetChargeRecordEnabled(value);
}

void AddonBroadcast::RecordUser() {
  for (const auto& addon : addons) addon->RecordUser();
}

void AddonBroadcast::RecordServer(const std::string& serverName) {
  for (const auto& addon : addons) addon->RecordServer(serverName);
}

void AddonBroadcast::OnRecordPurchaseRequest(const TrackedPurchase& purchase) {
  for (const auto& addon : addons) addon->OnRecordPurchaseRequest(purchase);
}

void AddonBroadcast::OnRecordPurchaseSuccess(const TrackedPurchase& purchase) {
  for (const auto& addon : addons) addon->OnRecordPurchaseSuccess(purchase);
}

void AddonBroadcast::OnRecordPurchaseFail(const std::string& orderId,
                                          const std::string& productId) {
  for (const auto& addon : addons) addon->OnRecordPurchaseFail(orderId, productId);
}

void AddonBroadcast::OnRecordPurchaseSuccessOnly(const TrackedPurchase& purchase) {
  for (const auto& addon : addons) addon->OnRecordPurchaseSuccessOnly(purchase);
}

void AddonBroadcast::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  for (const auto& addon : addons) addon->OnRecordAdEvent(adType, isSuccess);
}

// Compares exact types: an add-on derived from the given type does not count as that type.
bool AddonBroadcast::Has(const std::type_info& type) const {
  for (const auto& addon : addons) {
    const DruvansTrackerTemplate& registered = *addon;
    // For a reference to a polymorphic class, typeid gives the type of the object itself rather
    // than that of the base.
    if (typeid(registered) == type) return true;
  }
  return false;
}

}  // namespace cw
