/*
 * Checks that CW_DEBUG leaves its argument unevaluated when ENABLE_LOG is 0 before the include.
 */
#undef ENABLE_LOG
#define ENABLE_LOG 0

#include "core/debug.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(Debug, WithTheSwitchOffNoArgumentIsEvaluated) {
  int evaluated = 0;
  CW_DEBUG(LogErrorFormat("{0}", ++evaluated));
  EXPECT_EQ(evaluated, 0);
}

}  // namespace
}  // namespace cw
