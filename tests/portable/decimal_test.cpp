// Decimal numbers: our own conversion gives the same double as the C++
// library's, and both refuse what is not a plain decimal.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "portable/decimal.h"

namespace {

TEST(Decimal, PlainNumbersAsTheLibraryReadsThem) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0}, {"2", 2}, {"0.5", 0.5}, {"16.25", 16.25}, {"1.", 1}, {".5", 0.5}, {"007", 7},
        {"0.1", 0.1}, {"0.3", 0.3}, {"123456789012345", 123456789012345.0},
        {"0.0000000000000000000001", 1e-22},
        {"1234567890123456789", 1234567890123456789.0},  // past 15 digits
        {"9007199254740993", 9007199254740992.0},        // 2^53 + 1 rounds to even
    };
    for (const auto& c : cases) {
        double a = -1, b = -1;
        ASSERT_TRUE(portable::parse_decimal(c.text, a)) << c.text;
        ASSERT_TRUE(portable::parse_decimal_without_library(c.text, b)) << c.text;
        EXPECT_EQ(a, c.value) << c.text;
        EXPECT_EQ(b, c.value) << c.text;
    }
}

TEST(Decimal, RefusesWhatIsNotAPlainDecimal) {
    for (const char* text : {"", ".", "1..2", "1.2.3", "-1", "+1", "1e3", "0x10", "inf", "nan", " 1", "1 ", "1,5"}) {
        double a = 42, b = 42;
        EXPECT_FALSE(portable::parse_decimal(text, a)) << text;
        EXPECT_FALSE(portable::parse_decimal_without_library(text, b)) << text;
        EXPECT_EQ(a, 42);
        EXPECT_EQ(b, 42);
    }
}

// Numbers as options and scripts give them (a few digits each side of the
// point): every one the same double both ways.
TEST(Decimal, OwnConversionRoundsAsTheLibraryDoes) {
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%u.%0*u", unsigned(random() % 100000), int(1 + random() % 9),
                      unsigned(random() % 1000000000));
        double a = 0, b = 0;
        ASSERT_TRUE(portable::parse_decimal(text, a)) << text;
        ASSERT_TRUE(portable::parse_decimal_without_library(text, b)) << text;
        ASSERT_EQ(a, b) << text;
    }
}

}  // namespace
