#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content whole.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Replaces the file in one step as `WriteFile` does, but returns once the system holds the new
/// content rather than the disk, so that no frame waits for it: a killed game or a full disk
/// leaves the old content or the new one whole, and a thread of its own then waits for the disk to
/// hold the file and its name. A power cut before it has can leave the old content, or a file
/// whose content is neither, which its reader must be able to tell.
bool WriteFileSoon(const std::filesystem::path& path, std::string_view bytes);

}  // namespace cw
