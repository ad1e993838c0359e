/*
 * Checks that OrderedMap lists keys in the order they were added and that a copy is independent.
 */
#include "engine/data/ordered_map.h"

#include <gmock/gmock.h>

namespace cw {
namespace {

TEST(OrderedMap, KeepsInsertionOrderAndCopiesDeeply) {
  OrderedMap<int, int> map{{3, 30}, {1, 10}, {2, 20}};
  EXPECT_FALSE(map.Add(1, 99));
  OrderedMap<int, int> copy;
  copy = map;
  map.Remove(3);
  // Adding 3 again puts it last, while assigning to 1 keeps its place.
  map[3] = 31;
  map[1] = 11;
  EXPECT_THAT(map.Keys(), testing::ElementsAre(1, 2, 3));
  EXPECT_THAT(copy.Keys(), testing::ElementsAre(3, 1, 2));
  EXPECT_EQ(copy.Get(1), 10);
}

}  // namespace
}  // namespace cw
