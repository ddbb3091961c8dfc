/*
 * Drives a date field at column 20, row 10 with queued keys and checks its text, cursor, beeps and
 * validity. The usual path is to push a whole key sequence and then call input() once, so the
 * sequence has to finish with ENTER or ESC, the keys that end the call. Text and cursor live on in
 * the field between calls until init() or clear() resets them. ENTER renews the stored verdict
 * that isvalid() reports, whereas ESC leaves the old one in place.
 */
#include "textui/tdate.h"

#include "input_fixture.h"

namespace {

class TdateTest : public InputFixture {
protected:
    Tdate d;
    void SetUp() override { d.init(20, 10); }
    // Types the keys and ENTER into the date, as one input() call.
    void enter(const std::string& digits, std::initializer_list<std::uint16_t> more = {}) {
        push(digits);
        push(more);
        push(kw::kEnter);
        d.input();
    }
};

TEST_F(TdateTest, StartsAsTheEmptyMask) {
    EXPECT_STREQ(d.getdate(), "  /  /  ");
    EXPECT_EQ(d.length, 8);
    EXPECT_EQ(d.curx, 20);
    EXPECT_EQ(d.valid, 0);
    EXPECT_STREQ(d.blank, "        ");
    d.show();
    // Nine cells are read for a field of eight: the '.' is the fixture's background and proves
    // that nothing is painted past column 27.
    EXPECT_EQ(text(20, 10, 9), "  /  /  .");
    EXPECT_EQ(attr(27, 10), 0x1E);
}

TEST_F(TdateTest, DigitsSkipTheSlashesAndGiveAValidDate) {
    enter("123192");
    EXPECT_STREQ(d.getdate(), "12/31/92");
    EXPECT_EQ(text(20, 10, 8), "12/31/92");
    EXPECT_EQ(cursorx(), 27) << "stays on the last cell";
    EXPECT_EQ(cursory(), 10);
    EXPECT_FALSE(d.escpressed());
    EXPECT_EQ(d.isvalid(), 1);
    // The number is built year first: 92, 12, 31 give 921231, so later dates of one century
    // compare as larger.
    EXPECT_EQ(d.getlong(), 921231);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(TdateTest, ValidAndInvalidDates) {
    // A blank year is accepted, year 00 counts as a leap year, and a leading space may stand for a
    // zero in month or day.
    const struct { const char* date; int valid; } cases[] = {
        {"02/29/92", 1}, {"02/29/00", 1}, {"12/25/  ", 1}, {" 5/ 1/93", 1}, {"12/31/99", 1},
        {"02/29/91", 0}, {"04/31/92", 0}, {"13/01/92", 0}, {"00/10/92", 0}, {"06/31/92", 0},
        {"01/32/92", 0}, {"01/00/92", 0}, {"  /  /  ", 0}, {"02/30/92", 0},
    };
    for (const auto& c : cases) {
        d.setstr(c.date);
        // isvalid() only reports the stored verdict, and no ENTER runs here, so verify() has to
        // renew it for the new text.
        d.verify();
        m.speaker.clear_log();
        EXPECT_EQ(d.isvalid(), c.valid) << c.date;
        EXPECT_EQ(beeps(), c.valid ? 0 : 1) << "isvalid() beeps on an invalid date: " << c.date;
    }
}

TEST_F(TdateTest, GetlongSkipsLeadingSpacesAndStopsAtALaterOne) {
    d.setstr("12/31/92");
    EXPECT_EQ(d.getlong(), 921231);
    d.setstr("12/31/  ");
    // Year first the digits read "  1231", and the leading spaces are skipped. In the case below
    // they read "921 31", so conversion stops after 921.
    EXPECT_EQ(d.getlong(), 1231);
    d.setstr("1 /31/92");
    EXPECT_EQ(d.getlong(), 921);
}

TEST_F(TdateTest, EscapeKeepsValid) {
    push({kw::ch('1'), kw::kEsc});
    d.input();
    EXPECT_TRUE(d.escpressed());
    EXPECT_STREQ(d.getdate(), "1 /  /  ");
    EXPECT_EQ(d.isvalid(), 0) << "as after init()";

    d.init(20, 10);
    enter("010193");
    ASSERT_EQ(d.isvalid(), 1);
    // The three keys leave "01/0 /  ", which would not pass a check, so a 1 afterwards can only be
    // the old verdict.
    push({kw::kBackspace, kw::kBackspace, kw::kBackspace, kw::kEsc});
    d.input();
    EXPECT_EQ(d.isvalid(), 1) << "ESC does not check the date";
}

TEST_F(TdateTest, ErasingBackwardsFromTheLastCell) {
    enter("123192");
    const struct { std::uint16_t key; const char* date; int cursor; } steps[] = {
        {kw::kLeft, "12/31/9 ", 27},       // a digit on the last cell goes where it stands
        {kw::kBackspace, "12/31/  ", 26},
        {kw::kLeft, "12/3 /  ", 24},       // over the slash
        {kw::kBackspace, "12/  /  ", 23},
        {kw::kBackspace, "1 /  /  ", 21},  // back over the slash onto the 2
    };
    // The steps build on one another: text and cursor carry over from one input() to the next, so
    // their order matters.
    for (const auto& s : steps) {
        push({s.key, kw::kEsc});
        d.input();
        EXPECT_STREQ(d.getdate(), s.date) << s.key;
        EXPECT_EQ(cursorx(), s.cursor) << s.date;
    }
}

TEST_F(TdateTest, LeftOnTheFirstCellBeepsAndDelErasesInPlace) {
    push({kw::kLeft, kw::kEsc});
    d.input();
    EXPECT_EQ(beeps(), 1);
    d.setstr("12/31/92");
    // DEL leaves a blank instead of pulling the rest left, which would move the slashes out of
    // place.
    push({kw::kDel, kw::kEsc});
    d.input();
    EXPECT_STREQ(d.getdate(), " 2/31/92");
    EXPECT_EQ(cursorx(), 20);
}

TEST_F(TdateTest, ADigitOnAnOccupiedCellBeepsAndJumpsToTheLastCell) {
    d.setstr("12/31/92");
    push({kw::ch('5'), kw::kEsc});  // the cursor is on the 1
    d.input();
    EXPECT_EQ(beeps(), 1);
    EXPECT_STREQ(d.getdate(), "12/31/92") << "digits are never overwritten";
    EXPECT_EQ(cursorx(), 27);
    // LEFT on the last cell blanks the 2 without moving, so the 6 lands in column 27.
    push({kw::kLeft, kw::ch('6'), kw::kEsc});
    d.input();
    EXPECT_STREQ(d.getdate(), "12/31/96");
}

TEST_F(TdateTest, ASecondInputResumesWhereTheFirstEnded) {
    push({kw::ch('0'), kw::ch('7'), kw::kEsc});
    d.input();
    enter("0494");
    EXPECT_STREQ(d.getdate(), "07/04/94");
    EXPECT_EQ(d.isvalid(), 1);
}

TEST_F(TdateTest, IgnoresLettersAndOtherKeys) {
    enter("1a2", {kw::kHome, kw::kTab, kw::kUp});
    EXPECT_STREQ(d.getdate(), "12/  /  ");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(TdateTest, StaysOnItsRowAtTheScreenEdge) {
    // Eight cells from column 78 would end in column 85, so the field moves left to columns 73 to
    // 80.
    d.init(78, 25);
    enter("123192");
    EXPECT_EQ(text(73, 25, 8), "12/31/92");
    EXPECT_TRUE(guard_intact());
}

TEST_F(TdateTest, MouseinIsTheStringFieldsWithItsEightCells) {
    const struct { int column, row; bool in; } cases[] = {
        {19, 10, false}, {20, 10, true}, {27, 10, true}, {28, 10, true}, {29, 10, false}, {22, 11, false},
    };
    for (const auto& c : cases) {
        pointat(c.column, c.row);
        EXPECT_EQ(d.mousein(), c.in ? 1 : 0) << c.column << "," << c.row;
    }
}

TEST_F(TdateTest, ClearGivesBackTheEmptyMask) {
    enter("123192");
    d.clear();
    EXPECT_STREQ(d.getdate(), "  /  /  ");
    enter("070494");
    EXPECT_STREQ(d.getdate(), "07/04/94") << "typed from the first cell again";
    EXPECT_EQ(d.isvalid(), 1);
    EXPECT_EQ(beeps(), 0);
}

}  // namespace
