/*
 * Stacks up release functions and runs them, last in first out, when a run ends.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace cw {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void detail::AtEndOfRun(void (*release)()) { Releases().push_back(release); }

void EndRun() {
  auto& releases = Releases();
  while (!releases.empty()) {
    const auto release = releases.back();
    // Removed before the call, because a release may itself create a `PerRun` object and push onto
    // this list.
    releases.pop_back();
    release();
  }
}

}  // namespace cw
