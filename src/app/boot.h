#pragma once

namespace cw {

/// Connects the layers to each other. Runs once in each run, before the first scene loads.
void BootGame();

}  // namespace cw
