/*
 * Loads the texts of a language on first use and looks a key up in the current language, then in
 * English. The constructor collects the known languages from the file names before it picks one,
 * since `SetLanguage` checks against that list. Tables stay in `loaded`, so switching back to a
 * language reads no file again.
 */
#include "engine/data/localization.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/data/assets.h"
#include "engine/data/text.h"
#include "engine/host/host.h"

namespace cw {
namespace {

constexpr std::string_view kFolder = "Text";
constexpr std::string_view kExtension = ".txt";

std::string Unquote(std::string_view text) {
  // Counts as quoted only with a quote at each end and none between, so `"a" or "b"` keeps all
  // four.
  const bool quoted =
      text.size() >= 2 && text.front() == '"' && text.find('"', 1) == text.size() - 1;
  return ReplaceAll(quoted ? text.substr(1, text.size() - 2) : text, "\\n", "\n");
}

Localization::Texts ReadTexts(std::string_view language) {
  Assets& assets = Assets::Current();
  const std::string file = fmt::format("{}/{}{}", kFolder, language, kExtension);
  // A file that cannot be read counts as empty, which leaves its keys to the fallback language.
  const std::string content = assets.ReadText(file).value_or("");
  Localization::Texts texts;
  int lineNumber = 0;
  for (std::string_view line : Split(content, '\n')) {
    ++lineNumber;
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      assets.ReportMalformed(file, fmt::format("line {} is not \"key = text\"", lineNumber));
      continue;
    }
    // The split is at the first '=', so a text may contain more of them. Of repeated keys the
    // first wins, as `emplace` does not overwrite.
    texts.emplace(Trim(line.substr(0, equals)), Unquote(Trim(line.substr(equals + 1))));
  }
  return texts;
}

}  // namespace

Localization::Localization() {
  for (const std::string& file : Assets::Current().List(kFolder, kExtension)) {
    languages.emplace_back(Assets::BareName(file));
  }
  SetLanguage(LanguageOfLocale(Host::Current().device.Locale()));
}

Localization& Localization::Current() { return PerRun<Localization>(); }

std::string Localization::LanguageOfLocale(std::string_view locale) {
  const std::string name = ToLower(locale);
  if (!name.starts_with("zh")) return std::string(kFallbackLanguage);
  const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  const bool traditional = has("hant") || has("tw") || has("hk") || has("mo");
  // The script outranks the region: "zh-Hans-HK" gives "zh", although "hk" alone would give "tw".
  return traditional && !has("hans") ? "tw" : "zh";
}

bool Localization::IsKnown(std::string_view name) const {
  return std::ranges::find(languages, name) != languages.end();
}

void Localization::SetLanguage(std::string_view name) {
  // Falling back before the comparison means that an unknown name emits nothing while English is
  // current.
  if (!IsKnown(name)) name = kFallbackLanguage;
  if (name == language) return;
  language = name;
  changed.Emit();
}

std::string Localization::Get(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  if (!key.empty()) Assets::Current().ReportMissing("text", key);
  return std::string(key);
}

const Localization::Texts& Localization::TextsOf(std::string_view name) const {
  const auto found = loaded.find(name);
  // Map nodes stay in place, so references handed out earlier survive the loading of another
  // language.
  return found != loaded.end() ? found->second
                               : loaded.emplace(name, ReadTexts(name)).first->second;
}

const std::string* Localization::Find(std::string_view key) const {
  for (const std::string_view name : {std::string_view(language), kFallbackLanguage}) {
    const Texts& texts = TextsOf(name);
    if (const auto found = texts.find(key); found != texts.end()) return &found->second;
  }
  return nullptr;
}

std::string Localize(std::string_view key) { return Localization::Current().Get(key); }

}  // namespace cw
