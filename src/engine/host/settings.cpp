/*
 * Looks settings up, and applies overrides given as text. The value a setting already has decides
 * how its new text is parsed, and a rejected override changes nothing.
 */
#include "engine/host/settings.h"

#include "engine/base/log.h"
#include "engine/data/text.h"

namespace cw {

std::optional<std::string> Settings::Override(std::string_view assignment) {
  const auto equals = assignment.find('=');
  if (equals == std::string_view::npos) {
    return fmt::format("setting \"{}\" is not KEY=VALUE", assignment);
  }
  const auto key = assignment.substr(0, equals);
  // Only the first equals sign splits: "a=b=c" gives "a" the text "b=c", and "a=" gives it empty
  // text.
  const auto text = assignment.substr(equals + 1);
  const Json* current = values.Find(key);
  if (current == nullptr) return fmt::format("unknown setting \"{}\"", key);

  if (current->IsBool()) {
    const auto flag = ParseBool(text);
    if (!flag) return fmt::format("setting \"{}\" takes true or false, not \"{}\"", key, text);
    Set(key, *flag);
  } else if (current->IsNumber()) {
    const auto number = ParseNumber<int>(text);
    if (!number) return fmt::format("setting \"{}\" takes a whole number, not \"{}\"", key, text);
    Set(key, *number);
  } else {
    Set(key, text);
  }
  return std::nullopt;
}

const Json& Settings::Get(std::string_view key) const {
  // An unknown key is only logged; the lookup still goes on.
  if (!values.Has(key)) LogError("unknown setting \"{}\"", key);
  return values[key];
}

}  // namespace cw
