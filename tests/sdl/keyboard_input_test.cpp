// SDL keys as PC scan codes.
#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "host/sdl/key_map.h"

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

}  // namespace
