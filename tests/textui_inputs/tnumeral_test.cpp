/*
 * Exercises a number field whose text is held against its right edge. Digits are appended at that
 * edge and deletions take the last character, so the cursor stays in the last column and there is
 * no editing in the middle. A preset lasts until the first key decides whether to erase it. The
 * getters convert the text whichever kind of field it is, but one that does not match the kind
 * also beeps and writes a message in row 1. The last tests cover which keys end the three input
 * loops.
 */
#include "textui/tnumeral.h"

#include "console/console.h"
#include "input_fixture.h"

namespace {

class TnumeralTest : public InputFixture {
protected:
    Tnumeral f;
    // Six cells at (30, 8): the text ends in column 35.
    void make(int16_t isfloat, const char* preset = "", int16_t length = 6) {
        // init() empties the text, so the preset has to be set after it. It also makes the field
        // fresh again, which lets the loops below call make() once per case.
        f.init(30, 8, length, isfloat);
        f.setstr(preset);
        f.show();
    }
    std::string row1() { return text(1, 1, 80); }
};

TEST_F(TnumeralTest, WholeNumbersEnterFromTheRightEdge) {
    make(0);
    feed(f, {kw::ch('4'), kw::ch('a'), kw::ch('-')});
    EXPECT_EQ(beeps(), 0) << "letters and signs are ignored silently";
    feed(f, {kw::ch('.')});
    EXPECT_EQ(beeps(), 1) << "no decimal point in a whole-number field";
    feed(f, {kw::ch('2')});
    f.poll();
    EXPECT_STREQ(f.getstr(), "42");
    EXPECT_EQ(text(30, 8, 6), "    42");
    EXPECT_EQ(attr(30, 8), 0x1E);
    EXPECT_EQ(cursorx(), 35);
    EXPECT_EQ(cursory(), 8);
    EXPECT_EQ(f.getint(), 42);
    EXPECT_EQ(f.getlong(), 42);
    EXPECT_EQ(beeps(), 1) << "the right type asks no question";
}

TEST_F(TnumeralTest, EveryDeletingKeyRemovesTheRightmostDigit) {
    for (auto key : {kw::kBackspace, kw::kDel, kw::kLeft}) {
        make(0);
        feed(f, "42");
        feed(f, {key});
        f.poll();
        EXPECT_STREQ(f.getstr(), "4") << key;
        EXPECT_EQ(text(30, 8, 6), "     4") << key;
        EXPECT_EQ(cursorx(), 35);
        m.speaker.clear_log();
        // The first key removes the remaining 4 and the second finds nothing to delete, hence
        // exactly one beep.
        feed(f, {key, key});
        EXPECT_STREQ(f.getstr(), "") << key;
        EXPECT_EQ(beeps(), 1) << "deleting from an empty field beeps";
    }
}

TEST_F(TnumeralTest, HomeEndAndRightDoNothing) {
    make(0);
    // Had HOME moved the cursor, the 1 would have gone in front of the 7 and given "17".
    feed(f, {kw::ch('7'), kw::kHome, kw::kEnd, kw::kRight, kw::ch('1')});
    EXPECT_STREQ(f.getstr(), "71");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(TnumeralTest, AFullFieldBeepsOnTheNextDigit) {
    make(0, "", 3);
    feed(f, "1234");
    EXPECT_STREQ(f.getstr(), "123");
    EXPECT_EQ(beeps(), 1);
}

TEST_F(TnumeralTest, FloatFieldReturnsItsValueAndWarnsOnWholeNumbers) {
    make(1);
    feed(f, "3.14");
    EXPECT_EQ(text(30, 8, 6), "  3.14");
    // Row 1 is saved first because a mismatch message would appear there.
    const std::string before = row1();
    EXPECT_DOUBLE_EQ(f.getfloat(), 3.14);
    EXPECT_EQ(row1(), before) << "no message for the right type";
    EXPECT_EQ(beeps(), 0);

    EXPECT_EQ(f.getint(), 3);
    // The message is centred: 36 characters leave 44 columns, 22 on either side, so it starts in
    // column 23. The 37 characters of the next one start in column 22.
    EXPECT_EQ(text(23, 1, 36), "Cannot return int to float variable!");
    EXPECT_EQ(attr(23, 1), 0x0F);
    EXPECT_EQ(beeps(), 1);

    EXPECT_EQ(f.getlong(), 3);
    EXPECT_EQ(text(22, 1, 37), "Cannot return long to float variable!");
    EXPECT_EQ(beeps(), 2);
}

TEST_F(TnumeralTest, WholeNumberFieldWarnsOnFloat) {
    make(0, "17");
    EXPECT_DOUBLE_EQ(f.getfloat(), 17.0);
    EXPECT_EQ(text(23, 1, 36), "Cannot return float to int variable!");
    EXPECT_EQ(beeps(), 1);
}

TEST_F(TnumeralTest, ASecondPeriodEndsTheConversion) {
    make(1);
    // The field accepts a second period while typing; only the conversion stops at it.
    feed(f, "1.2.3");
    EXPECT_STREQ(f.getstr(), "1.2.3");
    EXPECT_DOUBLE_EQ(f.getfloat(), 1.2);
}

TEST_F(TnumeralTest, AnEmptyFieldIsZero) {
    make(0);
    EXPECT_EQ(f.getint(), 0);
    EXPECT_EQ(f.getlong(), 0);
}

TEST_F(TnumeralTest, EveryFirstKeyButEnterEscAndExtendedErasesAPreset) {
    // BACKSPACE erases the preset first and then beeps because nothing is left to delete. LEFT is
    // an extended key, so the preset survives and loses just its last digit.
    const struct { std::uint16_t key; const char* expected; int beeps; } cases[] = {
        {kw::ch('5'), "5", 0},   {kw::kSpace, "", 0},   {kw::ch('x'), "", 0},
        {kw::kBackspace, "", 1}, {kw::kTab, "", 0},     {kw::kEnter, "12", 0},
        {kw::kEsc, "12", 0},     {kw::kLeft, "1", 0},
    };
    for (const auto& c : cases) {
        make(0, "12");
        m.speaker.clear_log();
        feed(f, {c.key});
        EXPECT_STREQ(f.getstr(), c.expected) << c.key;
        EXPECT_EQ(beeps(), c.beeps) << c.key;
    }
}

TEST_F(TnumeralTest, TabDoesNotEndFormInputButRedrawsTheField) {
    make(0);
    feed(f, "9");
    printxy(30, 8, 7, 0, "######");  // something drawn over the field
    // TAB neither ends the loop nor loses its flag, so the 1 still reaches the field and DOWN ends
    // the call. The text "91" covers columns 34 and 35 and leaves four of the '#' characters
    // standing.
    push({kw::kTab, kw::ch('1'), kw::kDown});
    EXPECT_EQ(f.forminput(), 1);
    EXPECT_TRUE(f.downpressed());
    EXPECT_TRUE(f.tabpressed());
    EXPECT_STREQ(f.getstr(), "91");
    EXPECT_TRUE(m.keyboard.empty());
    EXPECT_EQ(text(30, 8, 6), "####91") << "only the text is drawn again";
}

TEST_F(TnumeralTest, LoopsEndOnTheirKeys) {
    const struct { std::uint16_t key; bool ends_input, ends_form; } cases[] = {
        {kw::kEnter, true, true}, {kw::kEsc, true, true}, {kw::kUp, false, true},
        {kw::kDown, false, true}, {kw::kTab, false, false},
    };
    for (const auto& c : cases) {
        for (int loop = 0; loop < 3; ++loop) {
            make(0);
            while (!m.keyboard.empty()) m.keyboard.pop();
            // The ENTER is a marker: if it is still waiting afterwards, the key before it ended
            // the loop.
            push({c.key, kw::kEnter});
            loop == 0 ? f.input() : loop == 1 ? f.forminput() : f.mouseinput();
            EXPECT_EQ(!m.keyboard.empty(), loop == 0 ? c.ends_input : c.ends_form)
                << c.key << " loop " << loop;
        }
    }
    make(0);
    // The button is already down when the loop starts, so it returns before reading the 1.
    m.mouse.host_buttons(1);
    push(kw::ch('1'));
    f.mouseinput();
    EXPECT_FALSE(m.keyboard.empty()) << "the left button ends mouseinput()";
}

TEST_F(TnumeralTest, AltHeldLeavesTheKeyInTheBuffer) {
    make(0);
    m.keyboard.set_shift_bits(pc::shift::kAlt, true);
    // With ALT down, poll() must not take the key, so that the caller can still read it.
    push(kw::ch('1'));
    f.poll();
    EXPECT_FALSE(m.keyboard.empty());
    EXPECT_STREQ(f.getstr(), "");
}

TEST_F(TnumeralTest, InitSetsTheRightEdgeAndTheKind) {
    f.init(30, 8, 6, 1);
    // The last column is 30 + 6 - 1 = 35.
    EXPECT_EQ(f.right, 35);
    EXPECT_EQ(f.isfloat, 1);
    EXPECT_STREQ(f.str, "");
    EXPECT_STREQ(f.blank, "      ");
    EXPECT_EQ(f.fresh, 1);
}

}  // namespace
