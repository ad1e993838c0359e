/*
 * Keeps one replaceable source of answers, the base class's until another is connected.
 */
#include "tables/player_facts.h"

#include <utility>

#include "engine/base/per_run.h"

namespace cw {
namespace {

struct Connection {
  std::unique_ptr<PlayerFacts> facts = std::make_unique<PlayerFacts>();
};

}  // namespace

const PlayerFacts& PlayerFacts::Current() { return *PerRun<Connection>().facts; }

void PlayerFacts::Connect(std::unique_ptr<PlayerFacts> facts) {
  // Destroys the old object, ending references from `Current`; `facts` must not be null.
  PerRun<Connection>().facts = std::move(facts);
}

}  // namespace cw
