#include <benchmark/benchmark.h>

#include "engine/base/per_run.h"
#include "support/test_host.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// Reading and parsing all shipped tables has a budget of 100 ms.
void LoadAllTables(benchmark::State& state) {
  TestHost host;
  LogCapture log;
  for (auto _ : state) {
    if (!Metadata::LoadNow()) return state.SkipWithError("a table failed to load");
    state.PauseTiming();
    EndRun();
    state.ResumeTiming();
  }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cw
