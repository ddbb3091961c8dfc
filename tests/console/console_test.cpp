// The text console services on a headless PC.
#include "console/console.h"

#include <string>
#include <vector>

#include "pc/host.h"
#include "runtime/conio.h"
#include "support/pc_fixture.h"

namespace {

// Adds to the PC fixture a BIOS mode switch and a search for a text's column, the two things the
// tests below need besides reading cells.
class ConsoleTest : public PcTest {
protected:
    // Interrupt 10h with AH = 0 sets the video mode in AL; a mode below 256 leaves AH at 0.
    void set_mode(int mode) {
        REGS r{};
        r.x.ax = std::uint16_t(mode);
        int86(0x10, &r, &r);
    }
    // The 1-based column where `text` starts on row y.
    int column_of(const std::string& text, int y, int columns = 80) {
        std::string row = row_text(y, 1, columns, columns);
        // find counts from 0 and screen columns from 1, hence the + 1; -1 for a missing text can
        // match no expected column.
        auto at = row.find(text);
        return at == std::string::npos ? -1 : int(at) + 1;
    }
};

TEST_F(ConsoleTest, PrintxyWritesCharactersAndAttribute) {
    printxy(1, 1, 15, 1, "A");
    EXPECT_EQ(ch(1, 1), 0x41);
    EXPECT_EQ(attr(1, 1), 0x1F);
    printxy(1, 1, 143, 1, "A");
    EXPECT_EQ(attr(1, 1), 0x9F) << "128 + 15: blinking white on blue";
}

TEST_F(ConsoleTest, PrintxyRunsOnToTheNextRowAndNeverLeavesScreenMemory) {
    // Columns 79 and 80 take "ab", then the same run of cells continues at column 1 of row 2.
    printxy(79, 1, 7, 0, "abcd");
    EXPECT_EQ(row_text(1, 79, 80), "ab");
    EXPECT_EQ(row_text(2, 1, 2), "cd");
    // The first byte beyond screen memory, kept to compare after the writes. Row 300 would begin
    // at byte 299 * 160 = 47840, past the 32768 there are.
    std::uint8_t before = m().memory.byte(pc::kTextScreen + pc::kTextScreenSize);
    printxy(1, 300, 7, 0, "far below");      // past the 32 KiB of screen memory
    printxy(-5000, -10, 7, 0, "far above");  // before it
    EXPECT_EQ(m().memory.byte(pc::kTextScreen + pc::kTextScreenSize), before);
    EXPECT_EQ(m().memory.byte(pc::kTextScreen - 1), 0);
}

TEST_F(ConsoleTest, CentringRules) {
    printc(5, 7, 0, "Press <ENTER> to continue...");
    // 28 characters leave 52 blanks, 26 of them on the left, so the text starts at column 27.
    EXPECT_EQ(column_of("Press <ENTER>", 5), 27);
    std::string odd(79, 'x'), full(80, 'y');
    printc(6, 7, 0, odd.c_str());
    EXPECT_EQ(column_of(odd, 6), 1);
    printc(7, 7, 0, full.c_str());
    EXPECT_EQ(column_of(full, 7), 1);
    printc(8, 7, 0, "ab");
    EXPECT_EQ(column_of("ab", 8), 40) << "odd remainder: the extra blank on the right";
}

TEST_F(ConsoleTest, FortyColumnModeCentresOnFortyButModeZeroOnEighty) {
    set_mode(1);
    printc(3, 7, 0, "1234");
    EXPECT_EQ(column_of("1234", 3, 40), 19);
    printxy(39, 1, 7, 0, "abc");
    // With 40 cells to a row, "ab" fills columns 39 and 40 of row 1 and 'c' opens row 2.
    EXPECT_EQ(ch(1, 2, 40), 'c') << "rows are 40 cells long";
    set_mode(0);
    EXPECT_EQ(screenwidth(), 80);
}

TEST_F(ConsoleTest, FormattedTextIsCutAt81Characters) {
    std::string long_text(100, 'z');
    printfxy(1, 10, 7, 0, "%s", long_text.c_str());
    EXPECT_EQ(ch(80, 10), 'z');
    EXPECT_EQ(ch(1, 11), 'z') << "the 81st character runs on";
    EXPECT_EQ(ch(2, 11), ' ');
}

TEST_F(ConsoleTest, AFormatThatCannotBeCarriedOutWritesNothing) {
    // A wide character the C locale has no byte for: the formatting fails.
    const wchar_t wide[] = {wchar_t(0x20AC), 0};
    for (int i = 0; i < 3; ++i) {
        if (i == 0) printfxy(1, 12, 15, 1, "%ls", wide);
        if (i == 1) printfc(12, 15, 1, "%ls", wide);
        if (i == 2) printfxycur(1, 12, 15, 1, "%ls", wide);
        // Attributes are checked rather than characters, so that even a blank written in 15 on 1
        // (0x1F) would show.
        for (int x = 1; x <= 80; ++x) ASSERT_EQ(attr(x, 12), 0x07) << i << " at " << x;
    }
}

TEST_F(ConsoleTest, CursorFollowingVariants) {
    printfxycur(10, 4, 7, 0, "%d items", 12);
    // "12 items" is 8 characters, so from column 10 the cursor comes to rest at 18, just after the
    // text.
    EXPECT_EQ(wherex(), 18);
    EXPECT_EQ(wherey(), 4);
    printfccur(6, 7, 0, "%s", "abcd");  // starts at 0-based column 38
    EXPECT_EQ(wherex(), 43);
    EXPECT_EQ(wherey(), 6);
}

TEST_F(ConsoleTest, FillsAndAttributes) {
    fillscreen(0xB0, 1, 3);
    EXPECT_EQ(ch(80, 25), 0xB0);
    EXPECT_EQ(attr(80, 25), 0x31);
    // 2000 cells of two bytes end at byte 3999; byte 4000 is the next cell's character.
    EXPECT_EQ(m().memory.text_screen()[4000], ' ') << "2000 cells only";
    setscreenattr(14, 1);
    EXPECT_EQ(ch(1, 1), 0xB0);
    EXPECT_EQ(attr(1, 1), 0x1E);
}

TEST_F(ConsoleTest, SetattrRowLengthFollowsTheConsoleWindow) {
    window(1, 1, 40, 25);
    // The arguments are column, row, number of cells, foreground and background: the call with 3
    // below changes columns 1 to 3 and leaves 4 alone.
    setattr(1, 2, 1, 15, 4);
    EXPECT_EQ(attr(1, 2, 40), 0x4F) << "40-cell rows";
    window(1, 1, 60, 25);
    setattr(1, 2, 3, 14, 2);
    EXPECT_EQ(attr(1, 2), 0x2E) << "any other edge: 80-cell rows";
    EXPECT_EQ(attr(3, 2), 0x2E);
    EXPECT_EQ(attr(4, 2), 0x07);
    window(1, 1, 80, 25);
}

TEST_F(ConsoleTest, SlideRightEndStateAndFrameCount) {
    waitretrace();
    // Waits until bit 3, the vertical retrace, clears, so that the frame count starts from a fixed
    // point in the frame.
    while (inportb(0x3DA) & 8) {
    }
    std::uint64_t frame = m().vga.frame(m().now());
    slideright(9, 1, 35, 14, 1, "To The World");
    // Columns 1 to 35 are 35 positions with 34 steps between them, one frame to a step.
    EXPECT_EQ(m().vga.frame(m().now()) - frame, 34u);
    EXPECT_EQ(row_text(9, 35, 46), "To The World");
    EXPECT_EQ(attr(35, 9), 0x1E);
    EXPECT_EQ(attr(46, 9), 0x1E);
    for (int x = 1; x <= 34; ++x) EXPECT_EQ(attr(x, 9), 0x11) << "left behind in blue on blue at " << x;
    EXPECT_EQ(ch(1, 9), 'T');
}

TEST_F(ConsoleTest, OtherSlidesEndWhereAsked) {
    // The sideways slides take the row first, then the start and end columns; slidedown and
    // slideup take the column first, then the rows.
    slideleft(11, 79, 40, 15, 0, "<>");
    EXPECT_EQ(row_text(11, 40, 41), "<>");
    EXPECT_EQ(attr(40, 11), 0x0F);
    EXPECT_EQ(attr(79, 11), 0x00);
    slidedown(5, 1, 20, 10, 0, "v");
    EXPECT_EQ(ch(5, 20), 'v');
    EXPECT_EQ(attr(5, 20), 0x0A);
    slideup(7, 20, 3, 12, 0, "^");
    EXPECT_EQ(ch(7, 3), '^');
    slideright(2, 30, 30, 7, 0, "once");  // at the end already: written once
    EXPECT_EQ(row_text(2, 30, 33), "once");
}

// Looks at one row as the display would, every 100 microseconds of PC time,
// and keeps each new column where a text stands in a visible colour.
class RowWatcher : public pc::Host {
public:
    RowWatcher(int row, char first) : row_(row), first_(first) {}
    std::vector<int> columns;
    pc::Nanos next_service() const override { return next_; }
    void service(pc::HostPort port) override {
        // Sets the next look before anything else, since the loop below may return early.
        next_ = port.now() + 100 * pc::kMicrosecond;
        const std::uint8_t* cells = port.display().text_cells() + (row_ - 1) * 160;
        for (int x = 1; x <= 80; ++x) {
            const std::uint8_t a = cells[(x - 1) * 2 + 1];
            // Equal foreground and background nibbles make a cell invisible: 0x1F counts, while
            // the 0x11 a slide leaves behind does not.
            if (cells[(x - 1) * 2] == first_ && (a & 0x0F) != (a >> 4)) {
                // A column is kept only when it differs from the last one, so many looks within
                // one frame add a single entry.
                if (columns.empty() || columns.back() != x) columns.push_back(x);
                return;
            }
        }
    }

private:
    int row_;
    char first_;
    pc::Nanos next_ = 0;
};

TEST_F(ConsoleTest, SlideLeftStartsAtItsFirstColumnAndStepsOneAFrame) {
    RowWatcher watcher(11, '<');
    m().set_host(&watcher);
    slideleft(11, 79, 40, 15, 1, "<>");
    watcher.service(m());  // the last step, drawn just before the slide returns
    // The watcher is a local object, so it is detached before the ASSERT below can leave the test.
    m().set_host(nullptr);
    ASSERT_EQ(watcher.columns.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(watcher.columns[i], 79 - i) << i;
    EXPECT_EQ(ch(80, 11), '>') << "left behind, invisible";
    EXPECT_EQ(attr(80, 11), 0x11);
}

TEST_F(ConsoleTest, CursorOffAndOn) {
    cursoroff();
    EXPECT_EQ(m().vga.cursor_start, 0xFF);
    EXPECT_EQ(m().vga.cursor_end, 0xFF);
    cursoron();
    EXPECT_EQ(m().vga.cursor_start, 6);
    EXPECT_EQ(m().vga.cursor_end, 7);
}

TEST_F(ConsoleTest, WaitticksPausesAndSurvivesMidnight) {
    pc::Nanos start = m().now();
    waitticks(18);
    // 18 ticks at about 18.2 a second are 0.99 s; the margin is about one tick, as the wait may
    // begin partway through one.
    EXPECT_NEAR(double(m().now() - start) / pc::kSecond, 1.0, 0.06);
    start = m().now();
    waitticks(0);
    EXPECT_LT(m().now() - start, pc::kMillisecond);
    // Puts the BIOS tick count 3 short of midnight: after 8 ticks it has wrapped to 0 and gone on
    // to 5.
    m().memory.set_dword(pc::linear(0x40, 0x6C), pc::kTicksPerDay - 3);
    waitticks(8);
    EXPECT_EQ(getticks(), 5u);
}

TEST_F(ConsoleTest, FlushkeysDiscardsBothHalvesOfAnExtendedKey) {
    push_key(0x48, 0);  // UP
    push_key(0x1E, 'a');
    getch();            // the 0 of UP: its scan code waits in the console library
    // Must drop both the scan code already held back by getch and the 'a' still in the keyboard
    // buffer.
    flushkeys();
    EXPECT_FALSE(kbhit());
    push_key(0x50, 0);
    flushkeys();
    EXPECT_FALSE(kbhit());
}

TEST_F(ConsoleTest, ShiftStateFunctions) {
    m().keyboard.press(pc::scan::kAlt);
    m().keyboard.press(pc::scan::kRShift);
    EXPECT_EQ(altdown(), 1);
    EXPECT_EQ(rshiftdown(), 1);
    EXPECT_EQ(lshiftdown(), 0);
    EXPECT_EQ(ctrldown(), 0);
    m().keyboard.release(pc::scan::kRShift);
    m().keyboard.press(pc::scan::kCtrl);
    EXPECT_EQ(altdown(), 1);
    EXPECT_EQ(ctrldown(), 1);
}

TEST_F(ConsoleTest, TextcolorsSetTheConsoleAttribute) {
    textcolors(14, 1);
    clrscr();
    // 14 on 1 is 1 * 16 + 14 = 0x1E, which clrscr gives to the cells it blanks, down to the last
    // corner.
    EXPECT_EQ(attr(80, 25), 0x1E);
    EXPECT_EQ(videomode(), 3);
}

}  // namespace
