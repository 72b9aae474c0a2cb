// Expectations on positions and angles, shared by the tests of every layer.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

// Each coordinate within `tolerance` of the expected one.
inline void expect_near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Within 1e-4 of the expected point; a failure names `what` and where it was.
inline void expect_near(engine::Vec3 actual, engine::Vec3 expected, const char* what) {
    EXPECT_NEAR(engine::distance(actual, expected), 0, 1e-4f) << what << ": " << engine::to_string(actual);
}
