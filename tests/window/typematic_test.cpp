// The keyboard's own repeat of a held key.
#include <gtest/gtest.h>

#include "host/window/typematic.h"

namespace {

using host::PcKey;

constexpr std::int64_t ms = 1'000'000;
constexpr PcKey kA{0x1E, false}, kB{0x30, false}, kShift{0x2A, false};

TEST(Typematic, RepeatsTheLastKeyAfterTheDelayAtTheRate) {
    host::Typematic t;
    t.pressed(kA, 0);
    EXPECT_FALSE(t.due(499 * ms));
    EXPECT_EQ(t.due(500 * ms), kA);
    EXPECT_FALSE(t.due(500 * ms));
    EXPECT_FALSE(t.due(591 * ms));
    EXPECT_EQ(t.due(592 * ms), kA);  // 10.9 a second
    t.pressed(kShift, 600 * ms);     // a shift key does not take over
    EXPECT_EQ(t.due(684 * ms), kA);
    t.pressed(kB, 700 * ms);         // a new key does, after a new delay
    EXPECT_FALSE(t.due(1100 * ms));
    t.released(kA);                  // releasing another key changes nothing
    EXPECT_EQ(t.due(1200 * ms), kB);
    t.released(kB);
    EXPECT_FALSE(t.due(5000 * ms));
}

TEST(Typematic, AStalledHostGetsOneRepeatNotABurst) {
    host::Typematic t;
    t.pressed(kA, 0);
    EXPECT_EQ(t.due(10'000 * ms), kA);
    EXPECT_FALSE(t.due(10'000 * ms));
    EXPECT_EQ(t.due(10'092 * ms), kA);
}

}  // namespace
