#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cw {
class Object;
}

/// Aids for whoever works on the game.
namespace cw::DevHelper {

/// The game has no editor to run in.
constexpr bool IsEditor() { return false; }

/// Frees the pictures that nothing shows.
void OptimizeMemory();

/// Keeps the first text recorded for each key.
void RecordLocalization(const std::string& key, const std::string& s);
const std::map<std::string, std::string>& lang_infos();
/// The recorded texts stay in memory: there is no editor to write them out.
inline void SaveLocalization() {}

/// One cell of a CSV file, which a spreadsheet will not take for a formula.
std::string ToCSVText(std::string_view str);

}  // namespace cw::DevHelper

namespace cw::TestHelper {

Object* InstantiateFromResources(std::string_view prefabPath);
/// Destroys every root but the test runner's.
void Cleanup();
inline void PrepareTest() { Cleanup(); }

}  // namespace cw::TestHelper
