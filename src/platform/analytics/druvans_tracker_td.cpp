/*
 * Turns tracker calls into messages for the native analytics library. On Android, Init reads the
 * config, opens the session and then registers the user; elsewhere mConfig stays empty. A purchase
 * runs through orderCache: the request puts its id there and places the order, and a success
 * reports the payment only if the id is still there. Ads and price statistics go out as custom
 * events instead.
 */
#include "platform/analytics/druvans_tracker_td.h"

#include <cmath>
#include <string_view>

#include "core/debug.h"
#include "engine/data/truncate.h"
#include "platform/native/native_bridge.h"
#include "platform/native/qz_core_utils.h"

namespace cw {
namespace {

// The bound is exclusive: a price of 10.00 is 1000 hundredths, which is not below 1000, so it
// belongs to "10~30".
struct PriceRange {
  int belowHundredths;
  std::string_view name;
};

// Must stay in ascending order, because RangeOf takes the first bound that lies above the price.
constexpr PriceRange kPriceRanges[] = {{1000, "0~10"},      {3000, "10~30"},    {5000, "30~50"},
                                       {10000, "50~100"},   {30000, "100~300"}, {50000, "300~500"},
                                       {100000, "500~1000"}};

/// An exact half goes to the even neighbour.
int Hundredths(float price) { return Truncate(std::nearbyint(price * 100)); }

// Works on the rounded price, so 9.996 becomes 1000 hundredths and lands in "10~30". Prices past
// the last bound get the label for 1000 and above.
std::string_view RangeOf(float price) {
  for (const PriceRange& range : kPriceRanges) {
    if (Hundredths(price) < range.belowHundredths) return range.name;
  }
  return "1000以上";
}

void TrackEvent(std::string_view eventId, std::string_view label, const Json& parameters) {
  CallNative("trackEvent", {eventId, label, parameters});
}

void TrackAd(std::string_view label, const char* key, int value) {
  TrackEvent("adevent", label, Json::Object({{key, value}}));
}

}  // namespace

void DruvansTrackerTD::Init() {
  // A filled mConfig also marks the session as started, so a second Init does nothing.
  if (mConfig || CurrentPlatform() != RuntimePlatform::Android) return;
  // A file that cannot be read still leaves mConfig set, with empty ids.
  mConfig.emplace().ReadConfig(QZCoreUtils::ReadTextFileFromAssets("TDConf.json"));
  CallNative("setExceptionReportEnabled", {true});
  CallNative("startSession", {mConfig->Config.AnalyticsAppID, mConfig->Config.AnalyticsChannelID});
  RecordUser();
  RecordServer(mConfig->Config.AnalyticsChannelID);
}

std::string DruvansTrackerTD::GetChannelID() const {
  return mConfig ? mConfig->Config.AnalyticsChannelID : DruvansTrackerTemplate::GetChannelID();
}

void DruvansTrackerTD::RecordUser() {
  // Replaces the initial "0"; the order calls send this id.
  userId = "android" + QZCoreUtils::GetDeviceCRC();
  CallNative("registerAnonymousAccount", {userId, "anonymous"});
}

void DruvansTrackerTD::OnRecordPurchaseRequest(const TrackedPurchase& purchase) {
  if (!RecordsPurchases()) return;
  // A price of 4.99 is sent as 499. The count is 1, so the unit price and the order's amount are
  // the same.
  const int amount = Hundredths(purchase.price);
  const Json item = Json::Object({{"id", purchase.productId},
                                  {"category", "iap"},
                                  {"name", purchase.productId},
                                  {"unitPrice", amount},
                                  {"count", 1}});
  orderCache.insert(purchase.orderId);
  CallNative("placeOrder", {userId, purchase.orderId, amount, purchase.currencyType, item});
  CW_DEBUG(LogWarning("TD::OnRecordPurchaseRequest()"));
}

void DruvansTrackerTD::OnRecordPurchaseSuccess(const TrackedPurchase& purchase) {
  if (!RecordsPurchases()) return;
  // Erasing tells whether the order was pending, so a repeated success, or one without a request,
  // reports nothing.
  if (orderCache.erase(purchase.orderId) > 0) {
    RecordCustomPrices(purchase);
    CallNative("orderPaid", {userId, purchase.orderId, purchase.paymentMethod});
  }
  CW_DEBUG(LogWarning("TD::OnRecordPurchaseSuccsee()"));
}

// Leaves the order in orderCache, so a later success with the same id is still reported.
void DruvansTrackerTD::OnRecordPurchaseFail(const std::string& /*orderId*/,
                                            const std::string& /*productId*/) {
  if (RecordsPurchases()) CW_DEBUG(LogWarning("TD::OnRecordPurchaseFail()"));
}

void DruvansTrackerTD::OnRecordPurchaseSuccessOnly(const TrackedPurchase& /*purchase*/) {
  if (RecordsPurchases()) CW_DEBUG(LogWarning("TD::OnRecordPurchaseSuccessOnly()"));
}

void DruvansTrackerTD::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) {
  switch (adType) {
    case ADAnalyticsType::VIDEO:
      // Videos put the outcome in the key and send 1; the other two types keep one key and put the
      // outcome in the value.
      TrackAd("video", isSuccess ? "ad_video_show_success" : "ad_video_show_fail", 1);
      break;
    case ADAnalyticsType::INST:
      TrackAd("inst", "ad_inst_show_success", isSuccess ? 1 : 0);
      break;
    case ADAnalyticsType::BANNER:
      TrackAd("banner", "ad_banner_show_success", isSuccess ? 1 : 0);
      break;
  }
}

bool DruvansTrackerTD::RecordsPurchases() const {
  return enableChargeRecord && CurrentPlatform() != RuntimePlatform::Desktop;
}

void DruvansTrackerTD::RecordCustomPrices(const TrackedPurchase& purchase) {
  // The Chinese keys mean price in yuan, currency unit and payment method; the price is sent as
  // its range.
  TrackEvent("iapevent", purchase.productId,
             Json::Object({{"价格(元)", RangeOf(purchase.price)},
                           {"货币单位", purchase.currencyType},
                           {"支付方式", purchase.paymentMethod}}));
}

}  // namespace cw
