/*
 * Offers small development aids: freeing pictures, collecting localized texts in a map held per
 * run, escaping CSV cells, and creating or clearing scene objects for tests.
 */
#include "core/dev_helper.h"

#include "engine/base/per_run.h"
#include "engine/data/text.h"
#include "engine/render/picture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"

namespace cw {
namespace {

constexpr std::string_view kTestRunnerName = "Code-based tests runner";
constexpr int kMaxCollapsePasses = 10;

struct RecordedTexts {
  std::map<std::string, std::string> byKey;
};

}  // namespace

void DevHelper::OptimizeMemory() { Picture::UnloadUnused(); }

void DevHelper::RecordLocalization(const std::string& key, const std::string& s) {
  // `emplace` leaves an existing key alone, which is what keeps the first text.
  PerRun<RecordedTexts>().byKey.emplace(key, s);
}

const std::map<std::string, std::string>& DevHelper::lang_infos() {
  return PerRun<RecordedTexts>().byKey;
}

std::string DevHelper::ToCSVText(std::string_view str) {
  std::string cell(str);
  // A leading apostrophe is doubled, but one that is already doubled stays, so "=1+2" becomes
  // "'=1+2" and "''a" is unchanged.
  if (str.starts_with('=') || (str.starts_with('\'') && !str.starts_with("''")))
    cell.insert(cell.begin(), '\'');
  if (cell.find_first_of(",\n\r") == std::string::npos) return cell;
  // Undoes earlier escaping first, so that quotes are not doubled twice: both a "b", c and a
  // ""b"", c end up as "a ""b"", c".
  for (int pass = 0; pass < kMaxCollapsePasses; ++pass) cell = ReplaceAll(cell, "\"\"", "\"");
  return '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
}

Object* TestHelper::InstantiateFromResources(std::string_view prefabPath) {
  return Instantiate(prefabPath);
}

void TestHelper::Cleanup() {
  for (Object* root : World::Current().Roots()) {
    if (root->Name() != kTestRunnerName) root->Destroy();
  }
}

}  // namespace cw
