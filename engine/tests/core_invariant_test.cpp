#include <gtest/gtest.h>

#include "engine/core/invariant.h"

// Where invariants are checked, a broken one ends the program naming the
// condition; elsewhere it costs nothing and its condition is never run.
TEST(Invariant, ABrokenOneEndsTheProgramWhereTheyAreChecked) {
    int runs = 0;
    auto counted = [&] { return ++runs > 0; };
    QUARNEL_INVARIANT(counted());
#ifdef QUARNEL_CHECK_INVARIANTS
    EXPECT_EQ(runs, 1);
    EXPECT_DEATH(QUARNEL_INVARIANT(runs == 0), "invariant broken: runs == 0");
#else
    EXPECT_EQ(runs, 0);
#endif
}
