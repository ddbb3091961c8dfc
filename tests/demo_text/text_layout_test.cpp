// Where the text-mode screens put their texts, frames and colours: each
// screen run in the test to a moment of its script, its screen cells read
// back with their attributes.
#include <gtest/gtest.h>

#include <string>

#include "demo/demo.h"
#include "demo/screen_fills.h"
#include "in_process_run.h"
#include "runtime/conio.h"

namespace {

// Bit 7 makes the cell blink, bits 4 to 6 hold the background (1, blue) and the low four bits the
// foreground (15, white).
constexpr std::uint8_t kBlinkWhiteOnBlue = 0x9F;

// Adds a table check to the in-process run. The snapshots belong to the latest run() and are
// cleared by the next, so a test with several runs has to check each table before it starts
// another.
class TextLayout : public InProcessRun {
protected:
    // Compares each entry's characters and colours with its snapshot. One attribute holds for the
    // whole text, so a line in two colours needs two entries, as a label and its field do. A
    // missing snapshot ends this helper and skips the rest of the table, but the test that called
    // it goes on.
    void expect_placed(std::initializer_list<Placed> table) {
        for (const Placed& p : table) {
            const TextCells& s = snap(p.snap);
            ASSERT_TRUE(s.exists()) << "no snapshot " << p.snap;
            // Bytes are counted, one for each cell, so frame characters in the tables must be code
            // page 437 escapes; a UTF-8 character would count as several cells.
            const int n = int(std::string(p.text).size());
            // Cells outside the 80x25 screen read as 0, so a text placed partly beyond the right
            // edge fails here.
            EXPECT_EQ(s.text(p.x, p.y, n), p.text) << p.snap << " at " << p.x << "," << p.y;
            EXPECT_TRUE(s.attrs(p.x, p.y, n, p.attr))
                << p.snap << " at " << p.x << "," << p.y << ": attribute " << int(s.attr(p.x, p.y))
                << ", expected " << int(p.attr);
        }
    }
};

// run() takes a plain function returning int, so the screen is passed as a template argument and
// not captured.
constexpr auto welcome_alone = screen_alone<welcome_screen>;
constexpr auto tutorial_alone = screen_alone<window_tutorial>;
constexpr auto menu_alone = screen_alone<menu_screen>;
constexpr auto summary_alone = screen_alone<text_summary>;

// Written out because a key has to be waiting before the screen starts, for which screen_alone has
// no place. The script sends its own ENTER only once the prompt is up.
int features_alone() {
    mouse_check();
    ungetch(13);  // the ENTER the welcome screen leaves
    features_screen();
    return 0;
}

constexpr auto strings_alone = screen_alone<strings_screen>;
constexpr auto buttons_alone = screen_alone<buttons_screen>;
constexpr auto checkboxes_alone = screen_alone<checkboxes_screen>;

// The shade has to be drawn before the form, since form_screen() returns only when the user is
// done with it.
int form_alone() {
    mouse_check();
    fill_with_shade();
    form_screen();
    return 0;
}

// Code page 437 characters of the frames, as strings of one byte.
const char kDoubleTopLeft[] = "\xC9", kDoubleTopRight[] = "\xBB", kDoubleBottomLeft[] = "\xC8",
           kDoubleBottomRight[] = "\xBC", kSingleTopLeft[] = "\xDA", kSingleBottomRight[] = "\xD9";

// The first snapshot shows the opening notice, the second the window after a key. The words that
// moved into place leave a trail with foreground and background both 1: nothing to see on the
// screen, yet the characters are still in text memory and can be compared.
TEST_F(TextLayout, WelcomeScreen) {
    Ended e = run(R"(until text "Press any key to begin..."
snap prompt
key x
until text "Press <ENTER> to continue..." within 20s
snap window
key ENTER
)",
                  welcome_alone);
    EXPECT_EQ(e.code, 0);
    expect_placed({
        {"prompt", 15, 8, "This demonstration program is a compilation of demos", 0x0F},
        {"prompt", 28, 22, "Press any key to begin...", 0x8F},
        {"window", 37, 7, "Welcome", 0x1E},
        {"window", 35, 9, "To The World", 0x1E},
        {"window", 40, 11, "Of", 0x1E},
        {"window", 31, 14, ">>>  Brixtanola  <<<", 0x1F},
        {"window", 37, 6, "Welcome", 0x11},  // the trail: invisible, blue on blue
        {"window", 5, 18, "\xC9\xCD\xCD\xCD\xB5 DEMO \xC6\xCD", 0x30},
        {"window", 76, 18, kDoubleTopRight, 0x30},
        {"window", 5, 24, kDoubleBottomLeft, 0x30},
        {"window", 76, 24, kDoubleBottomRight, 0x30},
        {"window", 27, 20, "The Brixtanola Library Demo", 0x3F},
        {"window", 26, 23, "Press <ENTER> to continue...", 0x3E},
    });
    // Only the colour of one cell is checked here, not the wording.
    EXPECT_EQ(snap("window").attr(20, 21), 0x3F) << "the maker's line, white on cyan";
}

// An arrow typed while the stars run is dropped whole: the ENTER behind it
// ends the loop after the next leg, not a leg later.
TEST_F(TextLayout, AnExtendedKeyAtTheStarsIsDroppedWhole) {
    // DOWN comes out of getch() as two values, a 0 and then a code. Were only one taken in a leg,
    // the second would use up the next leg's look at the keyboard and the ENTER would be seen a
    // leg too late.
    Ended e = run(R"(until text "Press any key to begin..."
key x
until text "Press <ENTER> to continue..." within 20s
snap stars
key DOWN
key ENTER
)",
                  [] {
                      mouse_check();
                      welcome_screen();
                      // The exit code carries the result out of the run: 0 when an ENTER is
                      // waiting, 1 when there is no key or another one. kbhit() goes first because
                      // getch() would wait for a key if none were there.
                      return kbhit() && getch() == 13 ? 0 : 1;
                  });
    ASSERT_EQ(e.code, 0) << "the ENTER stays for the next screen";
    // Needed before the subtraction below: looking up a missing name in snap_times would add it
    // with time 0 and give a meaningless span.
    ASSERT_TRUE(snap("stars").exists());
    // Legs 1 and 2 take 28 and 11 display frames (70 a second), leg 3 28
    // more: ended after leg 2 the run stops about 0.56 s after the stars began.
    const double ms = double(m->now() - snap_times["stars"]) / double(pc::kMillisecond);
    // Two legs are 39 frames, 39/70 s or about 557 ms. One leg alone would take 400 ms and three
    // about 957 ms, so the two bounds tell the cases apart.
    EXPECT_GT(ms, 450);
    EXPECT_LT(ms, 750);
}

TEST_F(TextLayout, WindowTutorial) {
    // The script writes frame characters in UTF-8 while the table below gives the same ones as
    // single bytes: the title's ends are B5h and C6h, the divider CCh and CDh. The divider can be
    // seen before the step is complete, so a second passes before that snapshot.
    Ended e = run(R"(until text "You have created this window..." within 20s
snap code
until text "Want to change the border?" within 10s
snap shown
until text "╡Window 1╞" within 30s
snap titled
until text "╠══════" within 30s
wait 1s
snap heading
until text "You can display a window like this..." within 20s
snap display
until text "Or ZOOM it like this..." within 20s
snap zoom
until text "Hide a window with this call..." within 20s
snap hide
until text "Windows can overlap" within 30s
snap overlap
until text "Press <ENTER> to continue..." within 60s
snap features
key ENTER
)",
                  tutorial_alone);
    EXPECT_EQ(e.code, 0);
    // The example's init(10,5,71,20,14,4,1,7) can be followed in the cells: corners at 10,5 and
    // 71,20, and the frame's 4Eh is 4*16+14. The shadow lies two columns left and one row down, so
    // its bottom row runs from column 8 to 69, and column 70 already shows the background again.
    expect_placed({
        {"code", 20, 10, "With this simple piece of code...", 0x1F},
        {"code", 25, 12, "Twindow the_window;", 0x1F},
        {"code", 25, 13, "the_window.init(10,5,71,20,14,4,1,7);", 0x1F},
        {"code", 20, 15, "You have created this window...", 0x1F},
        {"code", 1, 1, "\xB0\xB0\xB0", 0x1F},
        {"shown", 10, 5, kSingleTopLeft, 0x4E},
        {"shown", 71, 20, kSingleBottomRight, 0x4E},
        {"shown", 20, 8, "Want to change the border?  Try this...", 0x4F},
        {"shown", 25, 10, "the_window.setborder(DOUBLE);", 0x4F},
        {"shown", 25, 11, "the_window.border();", 0x4F},
        {"shown", 8, 6, "\xB0\xB0", 0x07},   // the shadow, two columns left
        {"shown", 8, 21, "\xB0\xB0", 0x07},  // and the row below
        {"shown", 69, 21, "\xB0", 0x07},
        {"shown", 70, 21, "\xB0", 0x1F},
        {"titled", 10, 5, "\xC9\xCD\xCD\xCD\xB5Window 1\xC6\xCD", 0x4E},
        {"titled", 71, 5, kDoubleTopRight, 0x4E},
        {"titled", 20, 10, "Let's add a title. We'll call it Window 1.", 0x4F},
        {"heading", 36, 6, "Window 1", 0x4F},
        {"heading", 10, 7, "\xCC\xCD\xCD", 0x4E},
        {"heading", 71, 7, "\xB9", 0x4E},
        {"heading", 10, 5, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD", 0x4E},  // the title is gone
        {"heading", 20, 10, "No, how about a heading instead of a title.", 0x4F},
        {"heading", 25, 13, "the_window.wprintc(1,15,4,\"Window 1\");", 0x4F},
        {"display", 22, 10, "You can display a window like this...", 0x1F},
        {"display", 32, 12, "the_window.show();", 0x1F},
        {"zoom", 29, 10, "Or ZOOM it like this...", 0x1F},
        {"zoom", 32, 12, "the_window.zoom();", 0x1F},
        {"hide", 25, 10, "Hide a window with this call...", 0x4F},
        {"hide", 32, 12, "the_window.hide();", 0x4F},
        {"overlap", 5, 8, kDoubleTopLeft, 0x1F},
        {"overlap", 13, 10, "Windows can overlap, and any underlying image is saved.", 0x1F},
        {"features", 4, 3, kDoubleTopLeft, 0x30},
        {"features", 77, 18, kDoubleBottomRight, 0x30},
        {"features", 31, 4, "***  Features  ***", 0x3E},
        {"features", 4, 5, "\xCC\xCD", 0x30},
        {"features", 10, 7, "What you have just seen is just a small sampling of the power", 0x30},
        {"features", 21, 11, "Change foreground and background colors", 0x3F},
        {"features", 13, 16, "frees all of its accociated memory when it leaves scope", 0x3F},
        {"features", 27, 25, "Press <ENTER> to continue...", kBlinkWhiteOnBlue},
    });
    // The cascade's windows, each in colour i + 1 on i.
    const TextCells& overlap = snap("overlap");
    // Each window starts three columns right of and two rows below the one before, so the later
    // ones leave its top left corner uncovered.
    for (int i = 0; i < 8; ++i) {
        const int x1 = 18 + 3 * i, y1 = 4 + 2 * i;
        // Windows 2, 3 and 4 start in rows 8, 10 and 12, behind the notice; 0, 1, 5, 6 and 7
        // remain to be checked.
        if (y1 >= 8 && y1 <= 13) continue;  // under the notice
        EXPECT_EQ(overlap.ch(x1, y1), 0xC9) << "window " << i;
        // Window 5, for example, has 5*16+6 = 56h. The last background is 7, so bit 7 stays clear
        // and none of them blinks.
        EXPECT_EQ(overlap.attr(x1, y1), i * 16 + i + 1) << "window " << i;
    }
}

TEST_F(TextLayout, MenuScreen) {
    // One DOWN goes from item 1 to item 2. The bar stays there after the choice, so two more reach
    // Continue. The 2 s wait lets the menu take the focus back before the next keys, and the last
    // snapshot comes 50 ms after ENTER, while the menu is still on the screen.
    Ended e = run(R"(until text "Press <ENTER> to continue..." within 30s
snap about
key ENTER
until text "Go ahead, experiment with this sample menu."
snap sample
key DOWN
key ENTER
until text "You chose 2"
snap chose
wait 2s
snap after
key DOWN
key DOWN
key ENTER
wait 50ms
snap continue
)",
                  menu_alone);
    EXPECT_EQ(e.code, 0);
    // The frame's colour tells who has the focus: 1Fh while the menu takes keys, 17h while a
    // choice is shown and again once Continue has been chosen. "You chose 2" stays on the screen
    // after the frame is bright again.
    expect_placed({
        {"about", 5, 3, kDoubleTopLeft, 0x3F},
        {"about", 38, 4, "Menus", 0x3E},
        {"about", 5, 5, "\xCC\xCD", 0x3F},
        {"about", 15, 7, "The Tmenu class is descended from the Twindow class,", 0x3F},
        {"about", 27, 25, "Press <ENTER> to continue...", kBlinkWhiteOnBlue},
        {"sample", 15, 4, kSingleTopLeft, 0x1F},
        {"sample", 19, 6, "Go ahead, experiment with this sample menu.", 0x1E},
        {"sample", 10, 13, "\xDA\xC4\xC4\xC4\xB4Sample\xC3", 0x1F},
        {"sample", 11, 14, "Item number 1", 0x5E},
        {"sample", 11, 15, "Item number 2", 0x1F},
        {"sample", 11, 17, "Continue", 0x1F},
        {"chose", 50, 13, "You chose 2", 0x1F},
        {"chose", 10, 13, kSingleTopLeft, 0x17},  // the frame greys while the choice is shown
        {"chose", 11, 15, "Item number 2", 0x5E},
        {"after", 10, 13, kSingleTopLeft, 0x1F},
        {"after", 50, 13, "You chose 2", 0x1F},
        {"continue", 10, 13, kSingleTopLeft, 0x17},
        {"continue", 11, 17, "Continue", 0x5E},
    });
}

// The x shows that the prompt accepts another key than the ENTER it asks for.
TEST_F(TextLayout, TextSummary) {
    Ended e = run(R"(until text "Press <ENTER> to continue..." within 30s
snap summary
key x
)",
                  summary_alone);
    EXPECT_EQ(e.code, 0);
    // The double divider meets a single frame here, so its ends are C6h and B5h, where a double
    // frame has CCh and B9h. The shade at 2,4 is the shadow of the window whose corner is at 4,3.
    expect_placed({
        {"summary", 4, 3, kSingleTopLeft, 0x2E},
        {"summary", 4, 5, "\xC6\xCD", 0x2E},
        {"summary", 77, 5, "\xB5", 0x2E},
        {"summary", 31, 4, "Text Mode Features", 0x2F},
        {"summary", 13, 7, "You have now seen the richness of the features available", 0x2E},
        {"summary", 27, 25, "Press <ENTER> to continue...", kBlinkWhiteOnBlue},
        {"summary", 2, 4, "\xB0\xB0", 0x07},
    });
}

TEST_F(TextLayout, FeaturesScreen) {
    Ended e = run(R"(until text "Press <ENTER> to continue" within 30s
snap features
key ENTER
)",
                  features_alone);
    EXPECT_EQ(e.code, 0);
    // The empty fields are spaces, so it is their attribute, 0Eh against the label's 1Bh, that
    // shows where they lie and how wide they are: 15 cells for the name and 8 for the date with
    // its slashes.
    expect_placed({
        {"features", 1, 1, "\xDA\xC4\xC4\xC4\xB4 Brixtanola \xC3", 0x1F},
        {"features", 1, 3, "\xC6\xCD", 0x1F},
        {"features", 80, 3, "\xB5", 0x1F},
        {"features", 32, 2, "Text Mode Features", 0x1E},
        {"features", 10, 5, kSingleTopLeft, 0x30},
        {"features", 11, 12, "Windows", 0x1E},
        {"features", 35, 5, kDoubleTopLeft, 0x4F},
        {"features", 36, 6, "Item 1", 0x0E},  // the bar on the first item
        {"features", 36, 7, "Item 2", 0x4F},
        {"features", 39, 12, "Menus", 0x1E},
        {"features", 65, 12, "Buttons", 0x1E},
        {"features", 10, 18, "Name: ", 0x1B},
        {"features", 10, 20, "Date: ", 0x1B},
        {"features", 10, 22, "String Input", 0x1E},
        {"features", 20, 18, "               ", 0x0E},
        {"features", 20, 20, "  /  /  ", 0x0E},
        {"features", 55, 18, "Yes", 0x1F},
        {"features", 55, 20, "No ", 0x1F},
        {"features", 55, 22, "Check Boxes", 0x1E},
        {"features", 60, 18, "[X]", 0x1F},
        {"features", 60, 20, "[ ]", 0x1F},
        {"features", 28, 24, "Press <ENTER> to continue", kBlinkWhiteOnBlue},
    });
    // The window's corner is at 10,5, so two columns left and one row down is the first cell of
    // its shadow; 9 is light blue on black.
    EXPECT_EQ(snap("features").attr(8, 6), 9) << "window B's shadow";
}

TEST_F(TextLayout, StringsScreen) {
    // The five entries end with ENTER, the last of which also ends the form. The wait for "Press
    // <ENTER> to continue" also matches the prompt with dots, so the closing list is recognised by
    // its heading first.
    Ended e = run(R"(until text "Press <ENTER> to continue" within 30s
snap intro
key ENTER
until text "Try this one on for size..."
snap form
type "Smith"
key ENTER
type "John"
key ENTER
type "1 Main St"
key ENTER
type "Springfield"
key ENTER
type "42"
key ENTER
until text "John Smith"
snap typed
until text "Additional features" within 10s
until text "Press <ENTER> to continue..." within 10s
snap more
key x
)",
                  strings_alone);
    EXPECT_EQ(e.code, 0);
    // The runs of spaces give the width of each field, 15, 10, 20, 25 and 2 cells, all starting in
    // column 40. They are checked before anything is typed, and 0Fh sets them off from the form's
    // 2Eh.
    expect_placed({
        {"intro", 5, 3, kDoubleTopLeft, 0x30},
        {"intro", 5, 5, "\xCC\xCD", 0x30},
        {"intro", 35, 4, "String Input", 0x3E},
        {"intro", 11, 7, "The Tstring class is going to be your best friend. There is", 0x3F},
        {"intro", 11, 11, "Have you ever tried to design a form that would let the user", 0x3F},
        {"intro", 28, 25, "Press <ENTER> to continue", kBlinkWhiteOnBlue},
        {"form", 10, 5, "\xDA\xC4\xC4\xC4\xB4Input\xC3", 0x2E},
        {"form", 27, 2, "Try this one on for size...", 0x1E},
        {"form", 11, 3, "Notice that all of the standard editing keys are available.", 0x1E},
        {"form", 15, 7, "Last name: ", 0x2E},
        {"form", 15, 9, "First name: ", 0x2E},
        {"form", 15, 11, "Address: ", 0x2E},
        {"form", 15, 13, "City, State, Zip: ", 0x2E},
        {"form", 15, 15, "Age: ", 0x2E},
        {"form", 40, 7, "               ", 0x0F},
        {"form", 40, 9, "          ", 0x0F},
        {"form", 40, 11, "                    ", 0x0F},
        {"form", 40, 13, "                         ", 0x0F},
        {"form", 40, 15, "  ", 0x0F},
        {"typed", 35, 20, "John Smith", 0x1F},
        {"typed", 35, 21, "1 Main St", 0x1F},
        {"typed", 35, 22, "Springfield", 0x1F},
        {"typed", 35, 23, "42", 0x1F},
        {"more", 5, 3, kDoubleTopLeft, 0x30},
        {"more", 5, 5, "\xBA", 0x30},  // the divider is not drawn again
        {"more", 31, 5, "Additional features", 0x3E},
        {"more", 26, 7, "Force strings to all capitals", 0x3F},
        {"more", 15, 8, "Detect <ENTER>, <ESC>, <TAB>, <UP ARROW>, <DN ARROW>", 0x3F},
        {"more", 26, 12, "Format and verify date fields", 0x3F},
        {"more", 27, 25, "Press <ENTER> to continue...", kBlinkWhiteOnBlue},
    });
}

TEST_F(TextLayout, ButtonsAndCheckboxesScreens) {
    // ALT is held down while c is pressed, so the button is chosen by its shortcut and neither the
    // focus nor the mouse is involved.
    Ended buttons = run(R"(until text "Give these buttons a try" within 30s
snap buttons
hold ALT
key c
release ALT
)",
                        buttons_alone);
    EXPECT_EQ(buttons.code, 0);
    // This table has to come before the second run, which clears the snapshots.
    expect_placed({
        {"buttons", 5, 3, kDoubleTopLeft, 0x3F},
        {"buttons", 76, 18, kDoubleBottomRight, 0x3F},
        {"buttons", 37, 4, "Buttons", 0x3E},
        {"buttons", 12, 7, "Pushbuttons provide yet another easy way to get input from", 0x3F},
        {"buttons", 13, 13, "Give these buttons a try to get a feel for their use...", 0x3F},
    });

    // Two TABs go from the first box to the one after "Continue:"; SPACE checks it and ENTER then
    // ends the screen. The snapshot is taken before these keys, so all three boxes are still
    // empty.
    Ended boxes = run(R"(until text "Continue:" within 30s
snap boxes
key TAB
key TAB
key SPACE
key ENTER
)",
                      checkboxes_alone);
    EXPECT_EQ(boxes.code, 0);
    expect_placed({
        {"boxes", 5, 3, kDoubleTopLeft, 0x3F},
        {"boxes", 76, 19, kDoubleBottomRight, 0x3F},
        {"boxes", 36, 4, "Checkboxes", 0x3E},
        {"boxes", 12, 7, "One final way to capture user input is through the use of", 0x3F},
        {"boxes", 15, 17, "Check #1:", 0x3F},
        {"boxes", 30, 17, "Check #2:", 0x3F},
        {"boxes", 45, 17, "Continue:", 0x3F},
        {"boxes", 25, 17, "[ ]", 0x3E},
        {"boxes", 40, 17, "[ ]", 0x3E},
        {"boxes", 55, 17, "[ ]", 0x3E},
    });
}

TEST_F(TextLayout, FormScreen) {
    // The question's text can appear before the rest of the form is drawn, hence the 100 ms. Four
    // TABs lead from the first name over the last name, Yes and No to Complete, where ENTER ends
    // the form.
    Ended e = run(R"(until text "Enjoying demo thus far?" within 30s
wait 100ms
snap form
key TAB
key TAB
key TAB
key TAB
key ENTER
)",
                  form_alone);
    EXPECT_EQ(e.code, 0);
    // The form opens with Yes already checked. The blanks after "No" and "Last name:" are part of
    // the texts and must have the label's colour too.
    expect_placed({
        {"form", 1, 1, kSingleTopLeft, 0x1F},
        {"form", 14, 2, "OK, now let's put it all to use. If you have a mouse,", 0x1E},
        {"form", 14, 3, "use it also to select any field or option you choose.", 0x1E},
        {"form", 5, 6, kDoubleTopLeft, 0x3F},
        {"form", 76, 15, kDoubleBottomRight, 0x3F},
        {"form", 10, 7, "First name: ", 0x3E},
        {"form", 10, 9, "Last name:  ", 0x3E},
        {"form", 10, 12, "Enjoying demo thus far?", 0x3E},
        {"form", 40, 11, "Yes", 0x3E},
        {"form", 40, 13, "No ", 0x3E},
        {"form", 25, 7, "          ", 0x0E},
        {"form", 25, 9, "               ", 0x0E},
        {"form", 45, 11, "[X]", 0x3F},
        {"form", 45, 13, "[ ]", 0x3F},
    });
}

// The tutorial's pauses, in the PC's virtual time: 54 ticks after each line
// of example code, 54 more after the code has been done.
TEST_F(TextLayout, WindowTutorialPausesBetweenItsSteps) {
    // Each snapshot is taken when the first words of a step appear, so the time between two of
    // them is the pauses in between plus the little that drawing takes.
    Ended e = run(R"(until text "With this simple piece of code..." within 20s
snap code
until text "You have created this window..." within 10s
snap created
until text "Want to change the border?" within 10s
snap border
until text "Now to clear the window..." within 10s
snap clear
until text "Let's add a title." within 10s
snap title
until text "No, how about a heading" within 10s
snap heading
until text "Press <ENTER> to continue..." within 60s
key ENTER
)",
                  tutorial_alone);
    EXPECT_EQ(e.code, 0);
    // The PC's timer counts at 1193182 Hz and ticks every 65536 counts, about 54.9 ms. So 54 ticks
    // are about 2966 ms and 108 about 5932 ms.
    constexpr double kTickMs = 65536.0 / 1193182.0 * 1000.0;
    // The first step lies between the example code and its effect and so holds one pause; the
    // others run from one effect to the next and hold two, 54 + 54 = 108.
    struct Step {
        const char *from, *to;
        int ticks;
    } steps[] = {
        {"code", "created", 54}, {"created", "border", 108}, {"border", "clear", 108},
        {"clear", "title", 108}, {"title", "heading", 108},
    };
    for (const Step& s : steps) {
        // Both names must be there, since the lookups below would silently add a missing one with
        // time 0.
        ASSERT_TRUE(snap_times.count(s.from) && snap_times.count(s.to)) << s.from << " to " << s.to;
        const double ms = double(snap_times[s.to] - snap_times[s.from]) / double(pc::kMillisecond);
        // The 60 ms allow for drawing and for a start in the middle of a tick. That is just over
        // one tick, so a pause two ticks off, about 110 ms, fails.
        EXPECT_NEAR(ms, s.ticks * kTickMs, 60) << s.from << " to " << s.to;
    }
}

// The text cursor: off through the screens that take no typing, an
// underline where the user types or moves between boxes, at the place of
// the object that has the focus, and off again when the input ends.
TEST_F(TextLayout, TheTextCursorFollowsTheFocus) {
    struct Look {
        const char* snap;
        bool shown;
        int x, y;  // where it stands while shown
    };
    // Checks the looks of the latest run, so it is called after each run and before the next. The
    // ASSERT leaves only this lambda; the test goes on with its next script.
    auto expect = [&](std::initializer_list<Look> looks) {
        for (const Look& l : looks) {
            const TextCells& s = snap(l.snap);
            ASSERT_TRUE(s.exists()) << l.snap;
            // A hidden cursor's place is not compared, which is why those entries give 0, 0.
            if (!l.shown) {
                EXPECT_TRUE(s.cursor_hidden()) << l.snap;
                continue;
            }
            EXPECT_TRUE(s.cursor_underline()) << l.snap;
            EXPECT_EQ(s.cursor_x, l.x) << l.snap;
            EXPECT_EQ(s.cursor_y, l.y) << l.snap;
        }
    };

    // The short waits give the program time to move the cursor after a key or after the awaited
    // text. From the second field, the first UP goes to the first field and the second goes round
    // to Age.
    run(R"(until text "Press <ENTER> to continue" within 30s
snap prompt
key ENTER
until text "Try this one on for size..."
wait 200ms
snap first
type "Ann"
wait 100ms
snap typed
key ENTER
wait 100ms
snap second
key UP
key UP
wait 100ms
snap age
key ENTER
until text "Additional features" within 10s
snap more
key x
)",
        strings_alone);
    // Three letters move the cursor from column 40 to 43. The age is right-aligned in columns 40
    // and 41, so in the empty field the cursor stands on the right-hand cell.
    expect({{"prompt", false, 0, 0}, {"first", true, 40, 7}, {"typed", true, 43, 7}, {"second", true, 40, 9},
            {"age", true, 41, 15}, {"more", false, 0, 0}});

    run(R"(until text "Continue:" within 30s
wait 100ms
snap box1
key TAB
wait 100ms
snap box2
key TAB
key SPACE
key ENTER
wait 100ms
snap after
)",
        checkboxes_alone);
    // A box is three cells wide and the cursor stands on the middle one, between the brackets: the
    // boxes at 25 and 40 give 26 and 41.
    expect({{"box1", true, 26, 17}, {"box2", true, 41, 17}, {"after", false, 0, 0}});

    run(R"(until text "Enjoying demo thus far?" within 30s
wait 200ms
snap first
key TAB
wait 100ms
snap last
key TAB
wait 100ms
snap yes
key TAB
wait 100ms
snap no
key TAB
wait 100ms
snap complete
key ENTER
)",
        form_alone);
    // The order of the entries is the order TAB follows. The boxes start in column 45, which puts
    // the cursor in 46; on Complete it stands at 57, 11.
    expect({{"first", true, 25, 7}, {"last", true, 25, 9}, {"yes", true, 46, 11}, {"no", true, 46, 13},
            {"complete", true, 57, 11}});
    // Read from the machine itself after the program has ended. It must come before the next
    // run(), which replaces the machine.
    EXPECT_EQ(m->vga.cursor_start, 0xFF) << "off when the form is done";

    run(R"(until text "Press <ENTER> to continue" within 30s
snap features
key ENTER
)",
        features_alone);
    // The overview shows a name and a date field, but as pictures only: no typing is taken there,
    // so the cursor stays off.
    expect({{"features", false, 0, 0}});
}

}  // namespace
