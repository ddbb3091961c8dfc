// SDL keys as PC scan codes, and the keyboard's own repeat.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "host/sdl/key_map.h"
#include "host/sdl/typematic.h"

namespace {

using host::PcKey;

TEST(KeyMap, PhysicalKeysGiveSetOneScanCodes) {
    struct Case { SDL_Scancode sdl; PcKey pc; };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, {0x01, false}}, {SDL_SCANCODE_A, {0x1E, false}}, {SDL_SCANCODE_C, {0x2E, false}},
        {SDL_SCANCODE_Z, {0x2C, false}}, {SDL_SCANCODE_0, {0x0B, false}}, {SDL_SCANCODE_RETURN, {0x1C, false}},
        {SDL_SCANCODE_SPACE, {0x39, false}}, {SDL_SCANCODE_F10, {0x44, false}}, {SDL_SCANCODE_F12, {0x58, false}},
        {SDL_SCANCODE_LALT, {0x38, false}}, {SDL_SCANCODE_RALT, {0x38, true}}, {SDL_SCANCODE_RCTRL, {0x1D, true}},
        {SDL_SCANCODE_UP, {0x48, true}}, {SDL_SCANCODE_KP_8, {0x48, false}}, {SDL_SCANCODE_DELETE, {0x53, true}},
        {SDL_SCANCODE_KP_PERIOD, {0x53, false}}, {SDL_SCANCODE_KP_ENTER, {0x1C, true}},
        {SDL_SCANCODE_KP_DIVIDE, {0x35, true}}, {SDL_SCANCODE_GRAVE, {0x29, false}},
    };
    for (const Case& c : cases) {
        const auto k = host::pc_key_for(c.sdl);
        ASSERT_TRUE(k.has_value()) << SDL_GetScancodeName(c.sdl);
        EXPECT_EQ(k->scan, c.pc.scan) << SDL_GetScancodeName(c.sdl);
        EXPECT_EQ(k->extended, c.pc.extended) << SDL_GetScancodeName(c.sdl);
    }
    EXPECT_FALSE(host::pc_key_for(SDL_SCANCODE_APPLICATION));
    EXPECT_FALSE(host::pc_key_for(SDL_SCANCODE_UNKNOWN));
    EXPECT_FALSE(host::pc_key_for(-1));
    EXPECT_FALSE(host::pc_key_for(100000));
}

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
