// When the page's program gives the browser its turn.
#include <gtest/gtest.h>

#include "host/web/page_pacing.h"

namespace {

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
