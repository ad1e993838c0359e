#pragma once

#include <functional>
#include <string_view>

#include "engine/data/json.h"

namespace cw {

class Driver;

using Answer = std::function<void(Json)>;

/// Carries out one line of a script, which may be blank or a comment. Throws `DriveError`.
void RunCommand(Driver& driver, std::string_view line, const Answer& answer);

}  // namespace cw
