#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content whole.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace cw
