#include "state/storage/json_files.h"

#include <fmt/core.h>

#include <filesystem>
#include <system_error>

#include "engine/data/files.h"

namespace cw::JsonFiles {

std::string GetJsonString(std::string_view path, std::string_view fileName) {
  return fmt::format("{}/{}.json", path, fileName);
}

bool CreateJsonFile(std::string_view createPath, std::string_view fileName,
                    std::string_view jsonData) {
  return WriteFile(GetJsonString(createPath, fileName), jsonData);
}

std::string LoadJsonFile(std::string_view loadPath, std::string_view fileName) {
  return ReadFile(GetJsonString(loadPath, fileName)).value_or("");
}

void DeleteDataFile(std::string_view createPath, std::string_view fileName) {
  std::error_code absent;
  std::filesystem::remove(GetJsonString(createPath, fileName), absent);
}

}  // namespace cw::JsonFiles
