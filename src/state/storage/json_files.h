#pragma once

#include <string>
#include <string_view>

/// Records as loose files. The game itself saves through the preferences.
namespace cw::JsonFiles {

/// The file's path.
std::string GetJsonString(std::string_view path, std::string_view fileName);
bool CreateJsonFile(std::string_view createPath, std::string_view fileName,
                    std::string_view jsonData);
/// Empty if there is no such file.
std::string LoadJsonFile(std::string_view loadPath, std::string_view fileName);
void DeleteDataFile(std::string_view createPath, std::string_view fileName);

}  // namespace cw::JsonFiles
