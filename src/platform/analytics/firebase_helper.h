#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/data/format.h"

/// The game's analytics events and remote values. No service stands behind them: events go to
/// whoever listens to `Reported`, which in the shipped game is nobody.
namespace cw::FirebaseHelper {

enum class LogType {
  ERRORCODE,
  STAGE,
  CARD,
  CHEST,
  AD,
  BUY,
  BUTTON,
  OFFLINE,
  PURCHASE,
  SPEND,
  CLICK,
  EXCHANGE,
  SHOP,
  PACKAGE,
  INVITE,
  PRODUCTUP,
  CHANGE,
  OPEN,
  PASS,
  INVEST,
  ROULETTE,
  RACE,
  SPIN,
  IDFA,
};

struct Parameter {
  /// From two texts only, so that a list of two parameters is never taken for one.
  Parameter(std::string_view key, std::string_view value) : key(key), value(value) {}
  bool operator==(const Parameter&) const = default;

  std::string key;
  std::string value;
};
/// Ordered; keys may repeat.
using Parameters = std::vector<Parameter>;

/// Every event, with its full name.
Signal<const std::string&, const Parameters&>& Reported();

/// "m_ad_offline" for `AD` and "offline".
std::string EventName(LogType type, std::string_view contents);

/// The forms with no parameter or one also write a log line; those with a list do not.
void LogEvent(const std::string& name);
void LogEvent(LogType type, std::string_view contents);
void LogEventWithParameter(const std::string& name, const Parameter& parameter);
void LogEventWithParameter(LogType type, std::string_view contents, const Parameter& parameter);
void LogEventWithParameter(const std::string& name, const Parameters& parameters);
void LogEventWithParameter(LogType type, std::string_view contents, const Parameters& parameters);
void LogInAppEvent(std::string_view currency, std::string_view id, std::string_view price);

/// No attribution service is registered, so these reach nobody.
inline void Appsflyer_InAppEvent(std::string_view, std::string_view, std::string_view) {}
inline void Appsflyer_TrackEvent(std::string_view) {}
inline void Appsflyer_TrackEvent_WithParameter(std::string_view, const Parameter&) {}
inline void Appsflyer_TrackEvent_WithParameter(std::string_view, const Parameters&) {}
/// Nothing to start or fetch without a service.
inline void InitMessaging() {}
inline void FetchRemote() {}

/// "003" for stage 20103.
std::string GetStageNumberStringFromStageIndex(int index);

/// The values joined by "_".
template <class First, class... Rest>
std::string GetUnderbarSaparatedString(const First& first, const Rest&... rest) {
  return (FormatValue(first) + ... + ('_' + FormatValue(rest)));
}

/// Remote values may replace design tables. Only a service could set one.
void SetRemoteValue(const std::string& key, std::string value);
bool IsRemoteConfig(std::string_view key);
std::string getRemoteValueStr(std::string_view key);
float getRemoteValue(std::string_view key);
inline bool IsFirebaseInit() { return !Reported().IsEmpty(); }

}  // namespace cw::FirebaseHelper
