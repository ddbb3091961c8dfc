// `until text` looks on the text screen: in code page 437 as the characters
// show, within one row, and again only after the screen changed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/headless/screen_search.h"
#include "pc/machine.h"

namespace {

class ScreenSearchTest : public ::testing::Test {
protected:
    // Characters from cell (column, row) on, attributes left alone.
    void put(int column, int row, const std::string& bytes) {
        std::uint8_t* cell = m.memory.text_screen() + (row * 80 + column) * 2;
        for (char c : bytes) *cell = std::uint8_t(c), cell += 2;
    }
    bool shows(const std::string& needle) { return host::ScreenSearch(needle).shown(m); }

    pc::Machine m{pc::Config{}};
};

TEST_F(ScreenSearchTest, FindsTextAsTheScreenShowsIt) {
    put(70, 3, "Press any");
    put(0, 4, "key");
    put(5, 7, std::string("a\0b", 3));
    put(0, 24, "\xB3\xDB Ready \x01");
    struct Case {
        const char* needle;
        bool shown;
    } cases[] = {
        {"Press any", true},
        {"Press any key", false},      // not within one row
        {"a b", true},                 // code 00h shows as a space
        {"│█ Ready ☺", true},          // UTF-8 of the line-drawing and graphic codes
        {"Ready €", false},            // a character code page 437 lacks
        {"ready", false},
    };
    for (const Case& c : cases) EXPECT_EQ(shows(c.needle), c.shown) << c.needle;
}

TEST_F(ScreenSearchTest, LooksAgainWhenTheScreenChanges) {
    host::ScreenSearch search("Continue");
    EXPECT_FALSE(search.shown(m));
    put(10, 12, "Continue");
    EXPECT_TRUE(search.shown(m));
    EXPECT_TRUE(search.shown(m));
    put(10, 12, "C");  // an attribute change alone changes nothing shown
    m.memory.text_screen()[(12 * 80 + 10) * 2 + 1] ^= 0x70;
    EXPECT_TRUE(search.shown(m));
    put(11, 12, "0");
    EXPECT_FALSE(search.shown(m));
}

}  // namespace
