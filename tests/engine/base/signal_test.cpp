/*
 * Checks who is called by a Signal, and for how long. Listeners are known by object and method,
 * and they drop out when their object, derived from Tracked, is destroyed. The last test alters
 * and destroys a signal from inside its own call.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace cw {
namespace {

struct Counter : Tracked {
  void Add(int amount) { sum += amount; }
  void Tick() { ++ticks; }

  int sum = 0;
  int ticks = 0;
};

TEST(Signal, KnowsAListenerByObjectAndMethod) {
  Signal<int> signal;
  Counter counter;
  signal.Connect(&counter, &Counter::Add);
  // The second Connect of the same pair adds nothing, so one Emit adds 5 once and one Disconnect
  // is enough.
  signal.Connect(&counter, &Counter::Add);
  // Tick takes no argument although the signal sends one; a listener may ignore it.
  signal.Connect(&counter, &Counter::Tick);
  signal.Emit(5);
  signal.Disconnect(&counter, &Counter::Add);
  signal.Emit(5);
  EXPECT_EQ(counter.sum, 5);
  EXPECT_EQ(counter.ticks, 2);
}

TEST(Signal, ListenersAndHandlesEndWithTheirObject) {
  Signal<> signal;
  auto counter = std::make_unique<Counter>();
  const Handle<Counter> handle = counter.get();
  signal.Connect(counter.get(), [] { FAIL(); });
  auto completion = WhileAlive(counter.get(), [] { FAIL(); });
  // From here both lambdas must stay silent: the signal has lost its listener, and the wrapped
  // completion does nothing.
  counter.reset();
  signal.Emit();
  completion();
  EXPECT_FALSE(handle);
  EXPECT_TRUE(signal.IsEmpty());
}

TEST(Signal, MayChangeOrDieDuringACall) {
  auto signal = std::make_unique<Signal<>>();
  Counter removed;
  std::string calls;
  signal->Connect([&] {
    calls += 'a';
    signal->Disconnect(&removed);
    signal->Connect([&] { calls += 'n'; });
    // Must be the last use of the signal. The running Emit still goes on to b, but neither to the
    // listener just removed nor to the one just added.
    signal.reset();
  });
  signal->Connect(&removed, [&] { calls += 'r'; });
  signal->Connect([&] { calls += 'b'; });
  signal->Emit();
  EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace cw
