/*
 * Presents PC text screens through a ScreenWriter to a FakeTerminal and compares the cells, cursor
 * and colours the terminal ends up with. The writer remembers what it last drew, so many tests
 * present twice and judge the second frame by its bytes, writes and printed characters. Other
 * tests vary the terminal's size to reach the centred, clipped and double-width layouts, or call
 * the notice and colour helpers directly. The terminal collects complaints in errors, which must
 * stay empty.
 */
#include "host/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "fake_terminal.h"
#include "host/render/cp437.h"

namespace host::terminal {
namespace {

constexpr Rgb kBlue{0, 0, 170}, kWhite{255, 255, 255}, kYellow{255, 255, 85}, kBlack{};

// A writer and the terminal it draws on.
struct Rig {
    explicit Rig(int columns = 80, int rows = 25, ColourMode mode = ColourMode::TrueColour)
        : term(columns, rows), w(mode) {
        // The writer learns its size here, not from the terminal, so both must be given the same
        // numbers.
        w.resize(columns, rows);
    }
    FakeTerminal term;
    ScreenWriter w;
};

TextScreen blank_screen(int columns = 80) {
    TextScreen s;
    s.columns = columns;
    // Forty columns at two terminal cells each fill the same 80 as the normal screen.
    s.cell_width = columns == 40 ? 2 : 1;
    s.cells.assign(std::size_t(columns) * 25, TermCell{U' ', kWhite, kBlue});
    s.cursor = {true, 0, 0, false};
    return s;
}

void print(TextScreen& s, int col, int row, std::string_view text, Rgb fg = kYellow, Rgb bg = kBlue) {
    // Text is CP437 bytes, and the cast keeps those above 0x7F from turning negative where char is
    // signed. Nothing wraps, so the caller keeps the text within the row.
    for (char c : text) s.at(col++, row) = {cp437_to_unicode(std::uint8_t(c)), fg, bg};
}

// What a person sees in the terminal's cell is what the PC screen holds.
void expect_shows(const FakeTerminal& t, const TextScreen& s, int origin_col = 0, int origin_row = 0,
                  int cell_width = 1) {
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            // ASSERT leaves this helper at the first wrong cell, which spares a failure for each
            // of the 2000, but the calling test goes on.
            ASSERT_EQ(t.at(origin_col + c * cell_width, origin_row + r), s.at(c, r)) << "cell " << c << "," << r;
            if (cell_width == 2) {
                // The second half of a double cell is checked for background only.
                ASSERT_EQ(t.at(origin_col + c * 2 + 1, origin_row + r).bg, s.at(c, r).bg);
            }
        }
    EXPECT_EQ(t.errors, "");
}

TEST(ScreenWriter, FirstFrameDrawsAllThenOnlyChanges) {
    Rig r;
    TextScreen s = blank_screen();
    print(s, 20, 3, "Welcome \xC9\xCD\xBB");
    r.w.present(s, r.term);
    expect_shows(r.term, s);
    EXPECT_EQ(r.term.printed, 2000);

    // Nothing changed: nothing written at all.
    EXPECT_EQ(r.w.present(s, r.term), 0u);
    // Still one, so the whole first frame went out in a single write.
    EXPECT_EQ(r.term.writes.size(), 1u);

    // One cell changed: one write, one character, a handful of bytes.
    s.at(70, 20) = {U'*', kWhite, kBlue};
    std::size_t bytes = r.w.present(s, r.term);
    expect_shows(r.term, s);
    EXPECT_EQ(r.term.writes.size(), 2u);
    EXPECT_EQ(r.term.printed, 2001);
    EXPECT_LT(bytes, 40u);
}

TEST(ScreenWriter, StarsMovingWriteOnlyTheirCells) {
    Rig r;
    TextScreen s = blank_screen();
    r.w.present(s, r.term);
    // A fixed seed gives the same stars on every run.
    std::mt19937 rng(7);
    for (int frame = 0; frame < 100; ++frame) {
        int before = r.term.printed;
        for (int k = 0; k < 6; ++k) {
            TermCell& c = s.at(int(rng() % 80), int(rng() % 25));
            c = c.ch == U' ' ? TermCell{U'*', kWhite, kBlue} : TermCell{U' ', kWhite, kBlue};
        }
        r.w.present(s, r.term);
        // Fewer than six is right when a cell is picked twice, since the second toggle undoes the
        // first.
        EXPECT_LE(r.term.printed - before, 6);
    }
    expect_shows(r.term, s);
}

TEST(ScreenWriter, ColourChangeRewritesTheCellsThatUseIt) {
    Rig r;
    TextScreen s = blank_screen();
    print(s, 0, 0, "fade");
    r.w.present(s, r.term);
    int before = r.term.printed;
    for (int i = 0; i < 4; ++i) s.at(i, 0).fg = Rgb{10, 20, 30};  // a DAC write dimmed the yellow
    r.w.present(s, r.term);
    // The letters are unchanged, so this holds only if colours count in the comparison with the
    // last frame.
    EXPECT_EQ(r.term.printed - before, 4);
    expect_shows(r.term, s);
}

TEST(ScreenWriter, CursorFollowsThePcCursor) {
    Rig r;
    TextScreen s = blank_screen();
    s.cursor = {true, 12, 7, false};
    r.w.present(s, r.term);
    EXPECT_EQ(r.term.cursor_col, 12);
    EXPECT_EQ(r.term.cursor_row, 7);
    EXPECT_TRUE(r.term.cursor_visible);
    EXPECT_EQ(r.term.cursor_style, 3);  // blinking underline

    s.cursor.block = true;
    s.cursor.col = 79;
    s.cursor.row = 24;
    r.w.present(s, r.term);
    // In the terminal's cursor style codes, 1 is a blinking block.
    EXPECT_EQ(r.term.cursor_style, 1);
    EXPECT_EQ(r.term.cursor_col, 79);
    EXPECT_EQ(r.term.cursor_row, 24);

    // Drawing elsewhere puts the cursor back.
    print(s, 3, 3, "x");
    r.w.present(s, r.term);
    EXPECT_EQ(r.term.cursor_col, 79);
    EXPECT_EQ(r.term.cursor_row, 24);

    s.cursor.visible = false;
    r.w.present(s, r.term);
    EXPECT_FALSE(r.term.cursor_visible);
    EXPECT_EQ(r.w.present(s, r.term), 0u);
}

TEST(ScreenWriter, LargerTerminalCentresTheScreenInTheBorderColour) {
    // The margins are (100 - 80) / 2 = 10 columns and (31 - 25) / 2 = 3 rows, so the PC cursor at
    // 5,5 lands on 15,8.
    Rig r(100, 31);
    TextScreen s = blank_screen();
    s.border = Rgb{170, 0, 0};
    print(s, 0, 0, "corner");
    s.cursor = {true, 5, 5, false};
    r.w.present(s, r.term);
    expect_shows(r.term, s, 10, 3);
    EXPECT_EQ(r.term.at(0, 0).bg, (Rgb{170, 0, 0}));
    EXPECT_EQ(r.term.at(99, 30).bg, (Rgb{170, 0, 0}));
    EXPECT_EQ(r.term.cursor_col, 15);
    EXPECT_EQ(r.term.cursor_row, 8);
    int col = 0, row = 0;
    r.w.pc_cell_at(10, 3, col, row);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    // Taking off the margins gives column -10 and row 27, which are clamped to 0 and 24.
    r.w.pc_cell_at(0, 30, col, row);  // outside: the nearest cell
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 24);
}

TEST(ScreenWriter, SmallerTerminalClipsWithANotice) {
    Rig r(60, 20);
    TextScreen s = blank_screen();
    print(s, 0, 17, "last row shown");
    print(s, 0, 18, "hidden row");
    s.cursor = {true, 70, 3, false};  // off the part shown
    r.w.present(s, r.term);
    EXPECT_TRUE(r.w.clipped());
    // The two-line notice takes the last 2 of the 20 rows, leaving 18 for the screen.
    for (int row = 0; row < 18; ++row)
        for (int col = 0; col < 60; ++col) ASSERT_EQ(r.term.at(col, row), s.at(col, row));
    EXPECT_NE(r.term.row_text(18).find("Terminal 60x20 is smaller"), std::string::npos);
    EXPECT_FALSE(r.term.cursor_visible);
    EXPECT_EQ(r.term.errors, "");

    // Changes in the hidden part write nothing.
    print(s, 75, 22, "zz");
    EXPECT_EQ(r.w.present(s, r.term), 0u);

    // Grown to full size: everything redrawn, no notice.
    FakeTerminal big(80, 25);
    // The new terminal starts without the old picture, so this passes only if resize makes the
    // writer forget what it drew.
    r.w.resize(80, 25);
    r.w.present(s, big);
    expect_shows(big, s);
}

// The notice is whole wherever it can be: its own words, on one line or two,
// none of them cut at the terminal's edge.
TEST(ScreenWriter, ClipNoticeFitsTheTerminal) {
    struct Case {
        int cols, rows;
        std::vector<std::string> lines;
    };
    // Each size gets the fullest wording that fits. The one-line form is 76 characters, so it fits
    // 79 columns but not 60, where its first part of 53 still does. The shortest is 17 characters,
    // exactly the width of the last case.
    const Case cases[] = {
        {79, 25, {"Terminal 79x25 is smaller than the PC screen (80x25): enlarge it to see all."}},
        {60, 20, {"Terminal 60x20 is smaller than the PC screen (80x25):", "enlarge it to see all."}},
        {40, 12, {"Terminal 40x12, PC screen 80x25:", "enlarge it to see all."}},
        {24, 8, {"Terminal 24x8 < 80x25:", "enlarge it to see all."}},
        {17, 2, {"Enlarge to 80x25."}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clip_notice(c.cols, c.rows, 80, 25), c.lines) << c.cols << "x" << c.rows;
        // And on the terminal: the last lines, below the part of the screen shown.
        Rig r(c.cols, c.rows);
        TextScreen s = blank_screen();
        r.w.present(s, r.term);
        const int first = c.rows - int(c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const std::string row = r.term.row_text(first + int(i));
            EXPECT_EQ(row.substr(0, c.lines[i].size()), c.lines[i]) << c.cols << "x" << c.rows;
            // The rest of the row must be blank, with no screen text showing beside the notice.
            EXPECT_EQ(row.find_first_not_of(' ', c.lines[i].size()), std::string::npos) << row;
        }
        // Even at 17x2 one row of the screen remains: first is 1, so row 0 is compared.
        EXPECT_EQ(r.term.at(0, first - 1), s.at(0, first - 1)) << "the screen shown down to the notice";
        EXPECT_EQ(r.term.errors, "");
    }
}

TEST(ScreenWriter, TinyTerminalsStayInBounds) {
    // The last two sizes are short by a single column or row, which already counts as clipped.
    for (auto [cols, rows] : {std::pair{1, 1}, std::pair{10, 3}, std::pair{79, 25}, std::pair{80, 24}}) {
        Rig r(cols, rows);
        TextScreen s = blank_screen();
        print(s, 0, 0, "x");
        s.cursor = {true, 0, 0, true};
        r.w.present(s, r.term);
        print(s, 0, 0, "y");
        // The second frame takes the path that draws changes only, which has to respect the edges
        // as well.
        r.w.present(s, r.term);
        EXPECT_EQ(r.term.errors, "") << cols << "x" << rows;
        EXPECT_TRUE(r.w.clipped());
    }
}

TEST(ScreenWriter, FortyColumnsUseTwoTerminalCellsEach) {
    Rig r;
    TextScreen s = blank_screen(40);
    print(s, 39, 24, "!");
    s.cursor = {true, 10, 2, true};
    r.w.present(s, r.term);
    expect_shows(r.term, s, 0, 0, 2);
    EXPECT_EQ(r.term.cursor_col, 20);
    int col = 0, row = 0;
    // Terminal column 79 is the right half of the last PC cell: 79 / 2 = 39.
    r.w.pc_cell_at(79, 24, col, row);
    EXPECT_EQ(col, 39);
}

TEST(ScreenWriter, Palette256FallbackUsesNearestColours) {
    Rig r(80, 25, ColourMode::Palette256);
    TextScreen s = blank_screen();
    s.at(0, 0) = {U'A', kWhite, kBlack};
    r.w.present(s, r.term);
    // White and black are in the 256-colour palette exactly, so they come back unchanged.
    EXPECT_EQ(r.term.at(0, 0).fg, kWhite);
    EXPECT_EQ(r.term.at(0, 0).bg, kBlack);
    EXPECT_EQ(r.term.at(1, 0).bg, (Rgb{0, 0, 175}));  // blue 170 -> cube level 175
    EXPECT_EQ(r.term.errors, "");
}

TEST(Colour, DacToEightBitsAndNearest256) {
    EXPECT_EQ(dac_to_8bit(63), 255);
    // Scales 0..63 to 0..255: 42 * 255 / 63 = 170.
    EXPECT_EQ(dac_to_8bit(42), 170);
    EXPECT_EQ(dac_to_8bit(21), 85);
    EXPECT_EQ(dac_to_8bit(0), 0);
    // Black and white map to 16 and 231 in the colour cube, not to the first 16 entries, whose
    // colours users can change in their terminal.
    EXPECT_EQ(nearest_xterm256({0, 0, 0}), 16);
    EXPECT_EQ(nearest_xterm256({255, 255, 255}), 231);
    // Ramp entry 240 is grey 88, only 3 away, while the nearest cube level is 95.
    EXPECT_EQ(nearest_xterm256({85, 85, 85}), 240);  // a grey of the ramp
    EXPECT_EQ(colour_mode_from_env("truecolor"), ColourMode::TrueColour);
    EXPECT_EQ(colour_mode_from_env("24bit"), ColourMode::TrueColour);
    // Null is what getenv returns for an unset variable; it and unknown values fall back to 256
    // colours.
    EXPECT_EQ(colour_mode_from_env(nullptr), ColourMode::Palette256);
    EXPECT_EQ(colour_mode_from_env("yes"), ColourMode::Palette256);
}

}  // namespace
}  // namespace host::terminal
