/*
 * Checks a one-line text field: drawing, editing at the cursor, the keys that end its loops, the
 * mouse hit test and the limits of its buffer. Tests either feed keys to the field step by step or
 * queue them and run input(), forminput() or mouseinput() once. A field is fresh after init(), and
 * while it is fresh the first letter replaces a preset text; an edit such as BACKSPACE or DEL ends
 * that state. Tests that need ordinary insertion therefore make such an edit first. The screen is
 * compared as well as the text, so a missing repaint also fails.
 */
#include "textui/tstring.h"

#include "input_fixture.h"
#include "runtime/dos.h"

namespace {

class TstringTest : public InputFixture {
protected:
    Tstring f;
    // A field of ten cells at (20, 5), yellow on blue.
    void make(const char* preset = "", int16_t length = 10, int16_t caps = 0) {
        // init() empties the text and restores the default colours, so the preset comes after it
        // and show() last.
        f.init(20, 5, length, caps);
        f.setstr(preset);
        f.show();
    }
    // Puts the cursor `n` cells right of the field's start.
    void cursorto(int n) {
        // HOME gives the count a fixed start. RIGHT stops at the end of the text, so a large `n`
        // means "as far as possible". Neither key ends freshness.
        feed(f, {kw::kHome});
        for (int i = 0; i < n; ++i) feed(f, {kw::kRight});
    }
};

TEST_F(TstringTest, ShowPaintsTheBarAndPutsTheCursorBehindTheText) {
    make("abc");
    EXPECT_EQ(text(20, 5, 10), "abc       ");
    // An attribute is background times 16 plus foreground: 1 * 16 + 14 = 0x1E.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(attr(20 + i, 5), 0x1E) << i;
    EXPECT_EQ(chr(30, 5), '.') << "nothing past the bar";
    f.poll();
    EXPECT_EQ(cursorx(), 23);
    EXPECT_EQ(cursory(), 5);
    EXPECT_TRUE(f.isshown());
    EXPECT_TRUE(f.isblankshown());
}

// One key sequence on the preset "Hello". `name` appears in the failure message, and `expected` is
// the text after the last key.
struct FreshCase {
    const char* name;
    std::vector<std::uint16_t> keys;
    const char* expected;
};

// The cursor starts behind the text, which is why SPACE gives "Hello ". In the DEL case HOME and
// DEL leave "ello" with the cursor on the first cell, and since the field is no longer fresh the x
// is inserted there: "xello".
TEST_F(TstringTest, FirstKeysOnAPresetText) {
    const FreshCase cases[] = {
        {"a letter replaces the text", {kw::ch('x')}, "x"},
        {"SPACE is inserted", {kw::kSpace}, "Hello "},
        {"BACKSPACE deletes normally", {kw::kBackspace}, "Hell"},
        {"HOME keeps the field fresh", {kw::kHome, kw::ch('x')}, "x"},
        {"arrows keep the field fresh", {kw::kLeft, kw::kLeft, kw::kRight, kw::ch('x')}, "x"},
        {"END keeps the field fresh", {kw::kHome, kw::kEnd, kw::ch('x')}, "x"},
        {"TAB empties the field", {kw::kTab}, ""},
        {"DEL ends freshness", {kw::kHome, kw::kDel, kw::ch('x')}, "xello"},
        {"BACKSPACE ends freshness", {kw::kBackspace, kw::ch('x')}, "Hellx"},
        {"ENTER keeps the text", {kw::kEnter}, "Hello"},
        {"ESC keeps the text", {kw::kEsc}, "Hello"},
    };
    for (const auto& c : cases) {
        make("Hello");
        for (auto k : c.keys) feed(f, {k});
        EXPECT_STREQ(f.getstr(), c.expected) << c.name;
        // The expected text is padded to the ten cells of the field, so remains of a longer old
        // text would be noticed.
        EXPECT_EQ(text(20, 5, 10), (std::string(c.expected) + "          ").substr(0, 10)) << c.name;
    }
}

TEST_F(TstringTest, FullFieldKeepsTheCursorOnItsLastCellAndBeeps) {
    make("", 4);
    feed(f, "abcd");
    EXPECT_STREQ(f.getstr(), "abcd");
    f.poll();
    // Behind the text would be column 24, outside the field, so the cursor is held on column 23.
    EXPECT_EQ(cursorx(), 23) << "on the last cell";
    EXPECT_EQ(beeps(), 0);

    // The log is emptied so that its first entry belongs to the refused letter.
    m.speaker.clear_log();
    feed(f, "e");
    EXPECT_STREQ(f.getstr(), "abcd");
    EXPECT_EQ(text(20, 5, 5), "abcd.");

    // The refusal: 440 Hz for 100 ms, then 880 Hz for 100 ms, then silence.
    const auto& log = m.speaker.log();
    ASSERT_EQ(log.size(), 3u);
    // The timer's divisor makes 880 Hz come out a little sharp.
    EXPECT_NEAR(log[0].hz, 440, 1);
    // The divisor is a whole number: 1193182 / 880 is 1355.9, cut to 1355, which gives about 880.6
    // Hz and stays inside the tolerance.
    EXPECT_NEAR(log[1].hz, 880, 1);
    EXPECT_EQ(log[2].hz, 0u);
    // Log times are in nanoseconds: 100e6 is 100 ms, with 1 ms of tolerance.
    EXPECT_NEAR(double(log[1].at - log[0].at), 100e6, 1e6);
    EXPECT_NEAR(double(log[2].at - log[1].at), 100e6, 1e6);
}

TEST_F(TstringTest, InsertsAtTheCursor) {
    make("ac");
    feed(f, {kw::kLeft});  // keeps the preset: the field is still fresh
    // The cursor is on the c. BACKSPACE removes the a, leaves the cursor on column 20 and ends
    // freshness, so the two letters are inserted before the c and the cursor ends on column 22.
    feed(f, {kw::kBackspace, kw::ch('a'), kw::ch('b')});
    EXPECT_STREQ(f.getstr(), "abc");
    f.poll();
    EXPECT_EQ(cursorx(), 22);
}

// One deletion on the text "abcd". `cursor_after` counts from the field's start like `cursor`, and
// `beep` marks a refused key.
struct DeleteCase {
    int cursor;  // cells right of the field's start
    std::uint16_t key;
    const char* expected;
    int cursor_after;
    bool beep;
};

// BACKSPACE takes the character to the left and moves the cursor with it; DEL takes the one under
// the cursor and stays. Either beeps and changes nothing when there is no such character.
TEST_F(TstringTest, BackspaceAndDelAtEachPosition) {
    const DeleteCase cases[] = {
        {4, kw::kBackspace, "abc", 3, false},  // behind the text
        {2, kw::kBackspace, "acd", 1, false},  // inside: the character left of the cursor
        {1, kw::kBackspace, "bcd", 0, false},
        {0, kw::kBackspace, "abcd", 0, true},  // first cell
        {0, kw::kDel, "bcd", 0, false},
        {3, kw::kDel, "abc", 3, false},        // the last character
        {4, kw::kDel, "abcd", 4, true},        // behind the text
    };
    for (const auto& c : cases) {
        make("abcd");
        feed(f, {kw::kBackspace, kw::ch('d')});  // ends freshness, text "abcd"
        cursorto(c.cursor);
        // Only a beep from the tested key may count, not one from the preparation.
        m.speaker.clear_log();
        feed(f, {c.key});
        f.poll();
        EXPECT_STREQ(f.getstr(), c.expected) << c.cursor << " " << c.key;
        EXPECT_EQ(cursorx() - 20, c.cursor_after) << c.cursor << " " << c.key;
        EXPECT_EQ(beeps(), c.beep ? 1 : 0) << c.cursor << " " << c.key;
        EXPECT_EQ(text(20, 5, 10), (std::string(c.expected) + "          ").substr(0, 10));
    }
}

TEST_F(TstringTest, BackspaceOnTheLastCellOfAFullFieldTakesTheNextToLast) {
    make("abcd", 4);
    // In a full field the cursor stands on the d rather than behind it, so the character to its
    // left is the c.
    feed(f, {kw::kBackspace});
    f.poll();
    EXPECT_STREQ(f.getstr(), "abd");
    EXPECT_EQ(text(20, 5, 4), "abd ");
    EXPECT_EQ(cursorx(), 22);
}

TEST_F(TstringTest, RightAndEndStopAtTheTextAndTheField) {
    make("");
    feed(f, {kw::kEnd});
    EXPECT_EQ(cursorx(), 20) << "END on an empty field";
    feed(f, {kw::kRight});
    EXPECT_EQ(cursorx(), 20) << "RIGHT on an empty field";

    make("ab");
    // Two of the five steps move the cursor; the other three find it behind the text and have no
    // effect.
    cursorto(5);
    EXPECT_EQ(cursorx(), 22) << "RIGHT stops behind the text";

    make("abcd", 4);
    cursorto(0);
    feed(f, {kw::kEnd});
    EXPECT_EQ(cursorx(), 23) << "END on a full field: its last cell";
    cursorto(9);
    EXPECT_EQ(cursorx(), 23);
    feed(f, {kw::kHome, kw::kLeft});
    EXPECT_EQ(cursorx(), 20) << "LEFT stops at the first cell";
}

TEST_F(TstringTest, CapsConvertsLettersOnly) {
    make("", 10, 1);
    feed(f, "aZ1-b.");
    EXPECT_STREQ(f.getstr(), "AZ1-B.");
}

TEST_F(TstringTest, IgnoresInsAndOtherExtendedKeys) {
    make("");
    feed(f, {kw::ch('a'), kw::kIns, kw::kPgUp, kw::kF1, kw::ch('b')});
    EXPECT_STREQ(f.getstr(), "ab");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(TstringTest, AltHeldLeavesTheKeyInTheBuffer) {
    make("");
    m.keyboard.set_shift_bits(pc::shift::kAlt, true);
    // The high byte is the scan code and the low byte the character; 0 there marks an extended
    // key.
    push(0x3000);  // ALT+B
    for (int i = 0; i < 3; ++i) f.poll();
    EXPECT_FALSE(m.keyboard.empty());
    EXPECT_STREQ(f.getstr(), "");
    m.keyboard.set_shift_bits(pc::shift::kAlt, false);
    // The refused ALT+B is still first in the buffer and has to be removed, or it would be read
    // before the b.
    m.keyboard.pop();
    feed(f, "b");
    EXPECT_STREQ(f.getstr(), "b");
}

// One key and the loops it ends. `ends_forminput` is also the expectation for mouseinput().
struct LoopCase {
    std::uint16_t key;
    bool ends_input;
    bool ends_forminput;
};

// Each loop gets the key and then ENTER: the ENTER is still waiting when the
// key alone ended the loop.
TEST_F(TstringTest, WhichLoopEndsOnWhichKey) {
    // input() ends on ENTER and ESC alone, while the form loops also end on TAB, UP and DOWN so
    // that a form can move to another field.
    const LoopCase cases[] = {
        {kw::kEnter, true, true}, {kw::kEsc, true, true},   {kw::kTab, false, true},
        {kw::kUp, false, true},   {kw::kDown, false, true}, {kw::ch('a'), false, false},
    };
    for (const auto& c : cases) {
        for (int loop = 0; loop < 3; ++loop) {
            // The rounds begin with a new field and an empty key buffer. An ENTER left by the
            // round before would otherwise end this one at once.
            make("");
            while (!m.keyboard.empty()) m.keyboard.pop();
            push({c.key, kw::kEnter});
            const bool ends = loop == 0 ? c.ends_input : c.ends_forminput;
            EXPECT_EQ(loop == 0 ? f.input() : loop == 1 ? f.forminput() : f.mouseinput(), 1);
            EXPECT_EQ(!m.keyboard.empty(), ends) << "key " << c.key << " loop " << loop;
        }
    }
}

TEST_F(TstringTest, FlagsTellWhichKeyEndedTheLoop) {
    make("");
    // TAB does not end input(), so the loop goes on to the ENTER and both flags are set on return.
    push({kw::kTab, kw::kEnter});
    f.input();
    EXPECT_TRUE(f.tabpressed()) << "TAB's flag stays set in input()";
    EXPECT_TRUE(f.enterpressed());

    push(kw::kUp);
    f.forminput();
    EXPECT_TRUE(f.uppressed());
    EXPECT_FALSE(f.tabpressed()) << "cleared by the loop";
    EXPECT_FALSE(f.enterpressed());

    push(kw::kDown);
    f.forminput();
    EXPECT_TRUE(f.downpressed());
    EXPECT_FALSE(f.uppressed());

    push(kw::kEsc);
    f.forminput();
    EXPECT_TRUE(f.escpressed());
}

TEST_F(TstringTest, MouseinputEndsOnTheLeftButton) {
    make("");
    // The pointer is away from the field: the button ends the loop wherever it is pressed.
    pointat(1, 1);
    m.mouse.host_buttons(1);
    push(kw::ch('a'));
    EXPECT_EQ(f.mouseinput(), 1);
    EXPECT_FALSE(m.keyboard.empty()) << "the button ends the loop before the key is read";
    EXPECT_FALSE(f.enterpressed() || f.escpressed() || f.tabpressed());
}

TEST_F(TstringTest, MouseinCountsOneColumnPastTheField) {
    f.init(10, 5, 6, 0);
    // The field covers columns 10 to 15, and column 16 still counts as a hit, on the field's own
    // row only.
    const struct { int column, row; bool in; } cases[] = {
        {9, 5, false}, {10, 5, true}, {15, 5, true}, {16, 5, true}, {17, 5, false},
        {12, 4, false}, {12, 6, false},
    };
    for (const auto& c : cases) {
        pointat(c.column, c.row);
        EXPECT_EQ(f.mousein(), c.in ? 1 : 0) << c.column << "," << c.row;
    }
}

TEST_F(TstringTest, MouseinInTheFortyColumnModeAndNoOther) {
    f.init(10, 5, 6, 0);
    // `units` is the width of a cell in mouse coordinates. Column 16 at 8 units starts at 120,
    // which the forty-column mode with its 16 units reads as column 8, outside the field. In modes
    // 0, 2 and 0x12 even column 12 is no hit.
    const struct { int mode, units, column; bool in; } cases[] = {
        {1, 16, 16, true}, {1, 16, 17, false}, {1, 8, 16, false},  // 16 units a cell
        {3, 8, 16, true},  {0, 8, 12, false},  {2, 8, 12, false}, {0x12, 8, 12, false},
    };
    for (const auto& c : cases) {
        REGS r{};
        // AH stays 0, the BIOS function that sets the video mode given in AL.
        r.x.ax = std::uint16_t(c.mode);
        int86(0x10, &r, &r);
        pointat(c.column, 5, c.units);
        EXPECT_EQ(f.mousein(), c.in ? 1 : 0) << "mode " << c.mode << " column " << c.column;
    }
}

TEST_F(TstringTest, ShowClearsOnlyTheEnterAndEscFlags) {
    make("");
    // Feeding the keys one after another lets the four flags pile up, so the test can tell which
    // of them show() clears.
    feed(f, {kw::kUp, kw::kTab, kw::kEnter, kw::kEsc});  // poll() itself clears no flag
    ASSERT_TRUE(f.uppressed() && f.tabpressed() && f.enterpressed() && f.escpressed());
    f.show();
    EXPECT_FALSE(f.enterpressed());
    EXPECT_FALSE(f.escpressed());
    EXPECT_TRUE(f.tabpressed());
    EXPECT_TRUE(f.uppressed());
}

TEST_F(TstringTest, ShiftTabIsAnExtendedKeyAndIgnored) {
    make("ab");
    feed(f, {kw::kBackspace});
    // Scan code 0x0F with character 0, unlike plain TAB, whose character is 9. The loop runs on to
    // the ENTER.
    push(std::uint16_t(0x0F00));  // SHIFT+TAB
    push(kw::kEnter);
    f.forminput();
    EXPECT_FALSE(f.tabpressed());
    EXPECT_TRUE(f.enterpressed());
    EXPECT_STREQ(f.getstr(), "a");
}

TEST_F(TstringTest, HideErasesAndTheNextStepRepaintsOnlyTheText) {
    make("ab");
    f.hide(3);
    EXPECT_FALSE(f.isshown());
    EXPECT_EQ(text(20, 5, 10), "          ");
    // Colour 3 is the background: 3 * 16 + 7 = 0x37.
    EXPECT_EQ(attr(20, 5), 0x37);
    f.poll();
    EXPECT_TRUE(f.isshown());
    EXPECT_EQ(text(20, 5, 2), "ab");
    EXPECT_EQ(attr(21, 5), 0x1E);
    EXPECT_EQ(attr(22, 5), 0x37) << "blankshown stays set: the empty cells keep the hidden look";
}

TEST_F(TstringTest, SetcolorsAppliesFromTheNextDrawing) {
    f.init(20, 5, 4, 0);
    // The colours go in after init(), which would set them back to 14 on 1.
    f.setcolors(15, 0);
    f.show();
    EXPECT_EQ(attr(20, 5), 0x0F);
    EXPECT_EQ(attr(23, 5), 0x0F);
}

// Beyond what a caller may pass: nothing is written outside the text buffer
// or the field's row.
TEST_F(TstringTest, OverlongTextsAndFieldsStayInsideTheirRow) {
    f.init(20, 5, 4, 0);
    f.setstr("far too long for the field");
    EXPECT_STREQ(f.getstr(), "far ");
    f.show();
    EXPECT_EQ(chr(24, 5), '.');

    // From column 75 only 80 - 75 + 1 = 6 cells fit, so the length is cut to 6 and the column is
    // kept.
    f.init(75, 25, 30, 0);  // would leave the last row
    f.show();
    feed(f, std::string(40, 'x'));
    EXPECT_EQ(std::string(f.getstr()), std::string(6, 'x'));
    EXPECT_EQ(text(75, 25, 6), std::string(6, 'x'));
    EXPECT_TRUE(guard_intact()) << "nothing past the screen";

    f.init(1, 1, 200, 0);
    EXPECT_EQ(std::string(f.getstr()), "");
    f.setstr(std::string(100, 'y').c_str());
    EXPECT_EQ(std::string(f.getstr()), std::string(80, 'y'));
}

TEST_F(TstringTest, TheObjectStartsWithItsText) {
    make("abc");
    // The text buffer has to stay the first member, with nothing laid out before it, for the
    // object's address to be the text's address.
    EXPECT_EQ(reinterpret_cast<char*>(&f), f.getstr());
    f.setstr(nullptr);
    EXPECT_STREQ(f.getstr(), "");
}

TEST_F(TstringTest, InscharAndDelcharRefuseWhatDoesNotFit) {
    f.init(1, 1, 80, 0);
    f.setstr("abc");
    // The two calls count differently: inschar(1) inserts behind the first character, giving
    // "axbc", while delchar(1) further down removes the first one. Positions 0 for delchar() and 9
    // for both lie outside the text and change nothing.
    f.inschar(1, 'x').inschar(9, 'y').delchar(0).delchar(9);
    EXPECT_STREQ(f.getstr(), "axbc");
    f.delchar(1);
    EXPECT_STREQ(f.getstr(), "xbc");
    f.setstr(std::string(80, 'z').c_str());
    // The text already fills its 80 characters, so the insertion is refused instead of pushing the
    // last one out.
    f.inschar(0, 'q');
    EXPECT_EQ(std::string(f.getstr()), std::string(80, 'z'));
}

TEST_F(TstringTest, InitGivesAnEmptyFreshFieldInTheDefaultColours) {
    f.init(12, 7, 9, 1);
    // Flags set by hand show that a second init() clears them, not just that a new object starts
    // with zeros.
    f.tabflag = f.upflag = 1;
    f.init(12, 7, 9, 1);
    EXPECT_EQ(f.x, 12);
    EXPECT_EQ(f.y, 7);
    EXPECT_EQ(f.curx, 12);
    EXPECT_EQ(f.length, 9);
    EXPECT_EQ(f.caps, 1);
    EXPECT_STREQ(f.str, "");
    EXPECT_STREQ(f.blank, "         ");
    EXPECT_EQ(f.fg, 14);
    EXPECT_EQ(f.bg, 1);
    EXPECT_EQ(f.fresh, 1);
    EXPECT_EQ(f.shown + f.blankshown, 0);
    EXPECT_EQ(f.escflag + f.enterflag + f.tabflag + f.upflag + f.downflag, 0);
}

}  // namespace
