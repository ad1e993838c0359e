#include <benchmark/benchmark.h>

#include "support/record_fixture.h"
#include "support/test_host.h"
#include "tables/events/event_period_info.h"

namespace cw {
namespace {

/// A save, its commit included, has a budget of 5 ms. This is the worst case: a finished main
/// game, and every event's record in memory to be checked for changes.
void SaveLateGame(benchmark::State& state) {
  LogCapture log;
  TestHost host;
  PlayToLateGame(StartRecords());
  for (const int eventId : Metadata::EventPeriod().EventList())
    PlayToLateGame(SwitchRecord(eventId));
  UserData& record = SwitchRecord(kMainGameType);

  for (auto _ : state) {
    record.AddGold(1);
    record.SaveData();
    if (!host->preferences.Commit()) return state.SkipWithError("the commit failed");
  }
  state.counters["record_bytes"] = static_cast<double>(record.ToText().size());
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cw
