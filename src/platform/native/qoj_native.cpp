/*
 * Reads the device's locale from the host and lets `Localization` map it to a language code of the
 * game.
 */
#include "platform/native/qoj_native.h"

#include "core/debug.h"
#include "engine/data/localization.h"
#include "engine/host/host.h"

namespace cw::QojNative {

std::string getLocaleCode() {
  std::string code = Localization::LanguageOfLocale(Host::Current().device.Locale());
  CW_DEBUG(Log("cur Locale is " + code));
  return code;
}

}  // namespace cw::QojNative
