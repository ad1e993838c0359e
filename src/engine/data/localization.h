#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/data/format.h"

namespace cw {

/// The game's texts by key, from `assets/Text/<language>.txt`.
///
/// Each line is `key = text`, or a comment that begins with '#'. In a text, "\n" breaks the line;
/// double quotes around a whole text keep the blanks at its ends. A key that the current language
/// lacks is taken from English.
class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "en";
  using Texts = std::map<std::string, std::string, std::less<>>;

  /// Starts in the system's language, so that texts can be shown before the player's choice loads.
  Localization();
  static Localization& Current();

  /// "zh", "tw" or "en", for a locale such as "zh_TW.UTF-8".
  static std::string LanguageOfLocale(std::string_view locale);

  const std::vector<std::string>& KnownLanguages() const { return languages; }
  bool IsKnown(std::string_view name) const;
  const std::string& Language() const { return language; }
  /// An unknown language selects English. Emits `changed` if the language is another than before.
  void SetLanguage(std::string_view name);

  bool Exists(std::string_view key) const { return Find(key) != nullptr; }
  /// An unknown key is reported as a missing resource and stands for itself.
  std::string Get(std::string_view key) const;

  /// Every text of one language's own file.
  const Texts& TextsOf(std::string_view name) const;

  Signal<> changed;

 private:
  const std::string* Find(std::string_view key) const;

  std::vector<std::string> languages;
  std::string language;
  mutable std::map<std::string, Texts, std::less<>> loaded;
};

std::string Localize(std::string_view key);

template <class... Args>
std::string LocalizeFormat(std::string_view key, const Args&... args) {
  return Format(Localize(key), args...);
}

}  // namespace cw
