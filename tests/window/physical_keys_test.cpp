// A host's physical keys, by USB HID usage (a window's) and by
// KeyboardEvent.code (a page's), as the PC keys they are.
#include <gtest/gtest.h>

#include "host/window/physical_keys.h"

namespace {

using host::PcKey;

TEST(PhysicalKeys, UsageAndCodeGiveTheSamePcKey) {
    const struct {
        int usage;
        const char* code;
        PcKey key;
    } cases[] = {
        {0x29, "Escape", {0x01, false}},       {0x04, "KeyA", {0x1E, false}},
        {0x06, "KeyC", {0x2E, false}},         {0x1D, "KeyZ", {0x2C, false}},
        {0x27, "Digit0", {0x0B, false}},       {0x28, "Enter", {0x1C, false}},
        {0x58, "NumpadEnter", {0x1C, true}},   {0xE0, "ControlLeft", {0x1D, false}},
        {0xE4, "ControlRight", {0x1D, true}},  {0xE2, "AltLeft", {0x38, false}},
        {0xE6, "AltRight", {0x38, true}},      {0xE5, "ShiftRight", {0x36, false}},
        {0x52, "ArrowUp", {0x48, true}},       {0x60, "Numpad8", {0x48, false}},
        {0x4C, "Delete", {0x53, true}},        {0x63, "NumpadDecimal", {0x53, false}},
        {0x5D, "Numpad5", {0x4C, false}},      {0x2C, "Space", {0x39, false}},
        {0x43, "F10", {0x44, false}},          {0x45, "F12", {0x58, false}},
        {0x35, "Backquote", {0x29, false}},    {0x31, "Backslash", {0x2B, false}},
        {0x64, "IntlBackslash", {0x56, false}}, {0x54, "NumpadDivide", {0x35, true}},
        {0x55, "NumpadMultiply", {0x37, false}}, {0x46, "PrintScreen", {0x37, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::pc_key_for_usage(c.usage), c.key) << c.code;
        EXPECT_EQ(host::pc_key_for_code(c.code), c.key) << c.code;
    }
    // The ISO key left of ENTER is the US backslash too.
    EXPECT_EQ(host::pc_key_for_usage(0x32), (PcKey{0x2B, false}));
}

TEST(PhysicalKeys, KeysThePcLacksGiveNothing) {
    // The GUI keys, the application key, LANG1, out of range.
    for (int usage : {-1, 0, 0x65, 0x90, 0xE3, 0xE7, 255, 256, 100000})
        EXPECT_FALSE(host::pc_key_for_usage(usage)) << usage;
    // A virtual keyboard's empty code, near misses.
    for (const char* code : {"MetaLeft", "ContextMenu", "", "keya", "KeyA ", "Lang1"})
        EXPECT_FALSE(host::pc_key_for_code(code)) << code;
}

}  // namespace
