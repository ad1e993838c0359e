/*
 * Builds event names, emits events on one shared signal and keeps remote values as text. The
 * overloads that take a LogType build the name with EventName and pass it to their counterparts
 * that take a full name, which do the emitting. The signal and the values live together in PerRun.
 * LogInAppEvent stands apart: it writes a log line and emits nothing.
 */
#include "platform/analytics/firebase_helper.h"

#include <array>
#include <cstddef>
#include <utility>

#include "core/debug.h"
#include "engine/base/per_run.h"
#include "engine/data/ordered_map.h"
#include "engine/data/text.h"

namespace cw::FirebaseHelper {
namespace {

// Indexed by the value of LogType, so a new type needs its word at the same position. The words
// can differ from the enum names: BUTTON gives "btn".
constexpr std::array kTypeWords{"error", "stage",   "card",     "chest",     "ad",     "buy",
                                "btn",   "offline", "purchase", "spend",     "click",  "exchange",
                                "shop",  "package", "invite",   "productup", "change", "open",
                                "pass",  "invest",  "roulette", "race",      "spin",   "idfa"};
// Catches a missing or extra word as long as IDFA stays the last type, but not two words in the
// wrong order.
static_assert(kTypeWords.size() == static_cast<std::size_t>(LogType::IDFA) + 1);

struct Service {
  Signal<const std::string&, const Parameters&> reported;
  OrderedMap<std::string, std::string> remoteValues;
};

}  // namespace

Signal<const std::string&, const Parameters&>& Reported() { return PerRun<Service>().reported; }

std::string EventName(LogType type, std::string_view contents) {
  // BUTTON with "close" gives "m_btn_close".
  return Format("m_{0}_{1}", kTypeWords.at(static_cast<std::size_t>(type)), contents);
}

void LogEvent(const std::string& name) {
  CW_DEBUG(Log("LogEvent: " + name));
  Reported().Emit(name, {});
}

void LogEvent(LogType type, std::string_view contents) { LogEvent(EventName(type, contents)); }

void LogEventWithParameter(const std::string& name, const Parameter& parameter) {
  CW_DEBUG(LogFormat("LogEvent: {0} with Parameter: name == {1}, value == {2}", name, parameter.key,
                     parameter.value));
  Reported().Emit(name, {parameter});
}

void LogEventWithParameter(LogType type, std::string_view contents, const Parameter& parameter) {
  LogEventWithParameter(EventName(type, contents), parameter);
}

void LogEventWithParameter(const std::string& name, const Parameters& parameters) {
  Reported().Emit(name, parameters);
}

void LogEventWithParameter(LogType type, std::string_view contents, const Parameters& parameters) {
  LogEventWithParameter(EventName(type, contents), parameters);
}

void LogInAppEvent(std::string_view currency, std::string_view id, std::string_view price) {
  CW_DEBUG(
      LogFormat("LogInAppEvent: currency == {0}, id == {1}, price == {2}", currency, id, price));
}

std::string GetStageNumberStringFromStageIndex(int index) {
  // For 20103 the remainder is 103, and taking off 100 leaves 3, padded to "003". The last three
  // digits must be at least 100, or the number turns negative.
  return FormatValue(index % 1000 - 100, "D3");
}

void SetRemoteValue(const std::string& key, std::string value) {
  PerRun<Service>().remoteValues[key] = std::move(value);
}

bool IsRemoteConfig(std::string_view key) { return PerRun<Service>().remoteValues.Contains(key); }

std::string getRemoteValueStr(std::string_view key) {
  return PerRun<Service>().remoteValues.Get(key);
}

float getRemoteValue(std::string_view key) {
  // Text that is not a number gives 0, so the result alone cannot tell it from a real zero.
  return ParseNumber<float>(getRemoteValueStr(key)).value_or(0);
}

}  // namespace cw::FirebaseHelper
