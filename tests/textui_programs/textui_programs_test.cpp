// Two programs of their own on the text objects, run headless with scripts:
// what their users see on the screen.
#include <gtest/gtest.h>

#include <string>

#include "support/run_demo.h"
#include "support/snapshot_text.h"

namespace {

// The centre of a text cell in the mouse driver's coordinates.
std::string cell(int column, int row) {
    // Columns and rows count from 1 and a cell is 8 units wide and high: cell(31, 7) gives "244
    // 52".
    return std::to_string((column - 1) * 8 + 4) + " " + std::to_string((row - 1) * 8 + 4);
}

// The light shade character, in UTF-8, is what character 176 of the programs' background looks
// like in a snapshot.
std::string shade(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u2591";
    return s;
}

TEST(MemberForm, FilledByKeys) {
    // The TAB after "4a2." does not leave the age field, since number fields stay in their loop on
    // TAB; the DOWN after it moves on to the height. SPACE then clears the newsletter box, which
    // starts checked, and TAB and SPACE check the other one. ALT stays down for the "pressed"
    // snapshot because the program holds the button in until ALT is let go.
    const DemoRun run = run_program_script(MEMBER_FORM, {}, R"(
until text "Member"
until idle
snap start
type "smith"
key HOME
type "j "
key TAB
type "4a2."
key TAB
key DOWN
type "1.8"
key ENTER
type "123192"
key ENTER
until idle
snap filled
key SPACE
key TAB
key SPACE
hold ALT
key o
wait 100ms
snap pressed
release ALT
until text "Press any key"
snap summary
key x
until exit
)");
    // Without a normal exit the snapshots may be missing, so the test stops here and prints the
    // program's error output.
    ASSERT_EQ(run.status, 0) << run.err;
    const SnapshotText start(run.dir, "start");
    EXPECT_EQ(start.at(30, 49, 5), "NOBODY              ");
    EXPECT_EQ(start.at(30, 32, 7), "   ");
    EXPECT_EQ(start.at(30, 34, 9), " 1.75") << "right-aligned";
    EXPECT_EQ(start.at(30, 37, 11), "  /  /  ");
    EXPECT_EQ(start.at(30, 32, 13), "[X]");
    EXPECT_EQ(start.at(30, 32, 15), "[ ]");
    EXPECT_EQ(start.at(45, 51, 17), "\u2588 OK \u2588\u2584") << "face, label, right-hand shadow";
    // The shadow under the button lies one column to the right: columns 46 to 51 under a face in
    // 45 to 50.
    EXPECT_EQ(start.at(46, 51, 18), "\u2580\u2580\u2580\u2580\u2580\u2580");

    const SnapshotText filled(run.dir, "filled");
    EXPECT_EQ(filled.at(30, 49, 5), "J SMITH             ") << "capitals; the preset replaced, then an insert";
    EXPECT_EQ(filled.at(30, 32, 7), " 42") << "letters ignored, the period refused";
    EXPECT_EQ(filled.at(30, 34, 9), "  1.8") << "the first digit replaced the preset";
    EXPECT_EQ(filled.at(30, 37, 11), "12/31/92");

    const SnapshotText pressed(run.dir, "pressed");
    // At rest the label covers columns 46 to 49, and pressed 47 to 50.
    EXPECT_EQ(pressed.at(47, 50, 17), " OK ") << "the label one cell right while pressed";
    EXPECT_EQ(pressed.at(30, 32, 13), "[ ]");
    EXPECT_EQ(pressed.at(30, 32, 15), "[X]");

    const SnapshotText summary(run.dir, "summary");
    const std::string line = "J SMITH, 42, 1.80 m, 12/31/92 (921231), news 0 paid 1";
    // The line has 53 characters, so centring leaves 13 columns before it and it starts in column
    // 14.
    EXPECT_EQ(summary.at(14, 13 + int(line.size()), 23), line) << "centred on row 23";
    // Rows 23 and 25 carry the closing messages, so only the rows above them are compared with the
    // background.
    for (int y = 1; y <= 22; ++y) EXPECT_EQ(summary.at(1, 80, y), shade(80)) << "the window gave back row " << y;
}

TEST(MemberForm, MouseAndAnInvalidDate) {
    // 1991 has no 29 February, so the form keeps the focus on the date. The first LEFT blanks the
    // 1 on the last cell and the second the 9, then "92" completes a leap-year date that is
    // accepted. The two later clicks check the second box and press OK.
    const DemoRun run = run_program_script(MEMBER_FORM, {}, R"(
until text "Member"
until idle
click left )" + cell(31, 7) + R"(
until idle
type "7"
key ENTER
key ENTER
type "022991"
key ENTER
until idle
snap refused
key LEFT
key LEFT
type "92"
key ENTER
until idle
click left )" + cell(31, 15) + R"(
until idle
snap paid
click left )" + cell(46, 17) + R"(
until text "Press any key"
snap summary
key x
until exit
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const SnapshotText refused(run.dir, "refused");
    EXPECT_EQ(refused.at(30, 32, 7), "  7") << "the click gave the age field the focus";
    EXPECT_EQ(refused.at(30, 34, 9), " 1.75") << "ENTER keeps a preset";
    EXPECT_EQ(refused.at(30, 37, 11), "02/29/91");
    EXPECT_EQ(SnapshotText(run.dir, "paid").at(30, 32, 15), "[X]");
    // The newsletter box is never touched and keeps its initial check, hence "news 1".
    const std::string line = "NOBODY, 7, 1.75 m, 02/29/92 (920229), news 1 paid 1";
    EXPECT_TRUE(SnapshotText(run.dir, "summary").shows(line)) << "the date corrected in place and accepted";
}

TEST(MenuWindow, ChoicesAndWindowsGivenBack) {
    // Two DOWNs lead from item 1 to item 3. The menu keeps that position for the next choice,
    // where the letter and TAB have no effect and three UPs go 3, 2, 1, 4. Item 4 ends the
    // program's menu loop and brings up the question.
    const DemoRun run = run_program_script(MENU_WINDOW, {}, R"(
until text "Choose from the menu"
until idle
snap menu
key DOWN
key DOWN
key ENTER
until text "You chose 3"
key a
key TAB
key UP
key UP
key UP
key ENTER
until text "Are you sure?"
until idle
snap question
key x
until text "Press a key to close"
snap back
key x
until text "Closed"
snap closed
key x
until exit
)");
    ASSERT_EQ(run.status, 0) << run.err;
    const SnapshotText menu(run.dir, "menu");
    EXPECT_EQ(menu.at(5, 16, 3), "\u2554\u2550\u2550\u2550\u2561 File \u255e") << "the title set into the top edge";
    EXPECT_EQ(menu.at(5, 6, 5), "\u2560\u2550") << "the divider joins the double frame";
    EXPECT_EQ(menu.at(76, 76, 5), "\u2563");
    EXPECT_EQ(menu.at(10, 19, 6), "\u250c\u2500\u2500\u2500\u2524Menu\u251c");
    EXPECT_EQ(menu.at(11, 20, 9), "Save as...");
    EXPECT_EQ(menu.at(26, 26, 11), "\u2518") << "the frame spans the width: columns 10 to 26";

    const SnapshotText question(run.dir, "question");
    EXPECT_TRUE(question.shows("You chose 4: Quit")) << "UP from item 1 wraps to the last";
    EXPECT_EQ(question.at(20, 24, 10), "\u250c\u2500\u2500\u2500\u2524");
    EXPECT_EQ(question.at(60, 60, 15), "\u2518");

    const SnapshotText back(run.dir, "back");
    // Columns 6 to 30 are 25 cells and enclose the menu's columns 10 to 26, so remains of its
    // frame would show.
    for (int y = 6; y <= 11; ++y)
        EXPECT_EQ(back.at(6, 30, y), std::string(25, ' ')) << "the menu gave back row " << y;
    EXPECT_FALSE(back.shows("Are you sure?"));

    const SnapshotText closed(run.dir, "closed");
    for (int y = 1; y <= 25; ++y) {
        // Row 12 holds the word "Closed", printed after the window was hidden.
        if (y == 12) continue;
        EXPECT_EQ(closed.at(1, 80, y), shade(80)) << "the main window gave back row " << y;
    }
}

}  // namespace
