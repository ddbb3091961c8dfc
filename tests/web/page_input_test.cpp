// What of the page host is plain C++: the page's keys as the PC's, and when
// the browser gets its turn.
#include <gtest/gtest.h>

#include "host/web/key_codes.h"
#include "host/web/page_pacing.h"

namespace {

using host::PcKey;

TEST(PageKeys, CodesAreThePcKeysTheWindowSends) {
    const struct {
        const char* code;
        PcKey key;
    } cases[] = {
        {"Escape", {0x01, false}}, {"KeyA", {0x1E, false}}, {"KeyZ", {0x2C, false}}, {"Digit0", {0x0B, false}},
        {"Enter", {0x1C, false}}, {"NumpadEnter", {0x1C, true}}, {"ControlLeft", {0x1D, false}},
        {"ControlRight", {0x1D, true}}, {"AltLeft", {0x38, false}}, {"AltRight", {0x38, true}},
        {"ShiftRight", {0x36, false}}, {"ArrowUp", {0x48, true}}, {"Numpad8", {0x48, false}},
        {"Delete", {0x53, true}}, {"NumpadDecimal", {0x53, false}}, {"F10", {0x44, false}}, {"F12", {0x58, false}},
        {"Backquote", {0x29, false}}, {"IntlBackslash", {0x56, false}}, {"NumpadDivide", {0x35, true}},
    };
    for (const auto& c : cases) {
        const auto key = host::pc_key_for_code(c.code);
        ASSERT_TRUE(key) << c.code;
        EXPECT_EQ(*key, c.key) << c.code;
    }
    // Keys the PC keyboard lacks, a virtual keyboard's empty code, a near miss.
    for (const char* code : {"MetaLeft", "ContextMenu", "", "keya", "KeyA ", "Lang1"})
        EXPECT_FALSE(host::pc_key_for_code(code)) << code;
}

TEST(PagePacing, SleepsNoShorterThanBrowsersHonour) {
    using host::PagePacing;
    const struct {
        std::int64_t wait;
        int ms;
    } cases[] = {{-1, -1}, {0, 4}, {1, 4}, {4'000'000, 4}, {4'000'001, 5}, {16'000'000, 16}, {1'000'000'000, 1000},
                 {INT64_MAX / 2, 3'600'000}};
    for (const auto& c : cases) EXPECT_EQ(PagePacing::sleep_ms(c.wait), c.ms) << c.wait;
}

TEST(PagePacing, ABusyProgramGivesItsTurnEverySlice) {
    host::PagePacing p;
    p.turn_given(1'000'000'000);
    EXPECT_FALSE(p.turn_due(1'000'000'000 + host::PagePacing::kBusySlice - 1));
    EXPECT_TRUE(p.turn_due(1'000'000'000 + host::PagePacing::kBusySlice));
    EXPECT_EQ(p.next_turn(), 1'000'000'000 + host::PagePacing::kBusySlice);
}

}  // namespace
