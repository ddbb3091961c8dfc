// Tconfirm: the choice by keyboard and by mouse, the screen put back, a
// second run, and a run without memory for the screen beneath.
#include "graphics/tconfirm.h"

#include "runtime/farheap.h"
#include "windows_fixture.h"

namespace {

// Key words as the BIOS gives them: the scan code in the high byte and the character in the low
// one, 13 for ENTER and 27 for ESC.
constexpr std::uint16_t kEnter = 0x1C0D, kEsc = 0x011B;

// The page is copied before the dialog is run, so a test can compare it with the page after run()
// to see whether the screen beneath came back.
class TconfirmTest : public WindowsTest {
protected:
    TconfirmTest() {
        scatter();
        before = page();
        dialog.init(200, 150, "Quit the tour?");
    }
    // Presses at (x, y), slides to (to_x, to_y) and lets go there.
    void press_and_slide(int x, int y, int to_x, int to_y) {
        // The events are only queued here and take place while run() is waiting, so this must be
        // called before it. The stop halfway makes the slide a movement in steps, with the button
        // down from 10 to 70.
        point(x, y);
        buttons_later(10, 1);
        move_later(30, (x + to_x) / 2, (y + to_y) / 2);
        move_later(50, to_x, to_y);
        buttons_later(70, 0);
    }
    std::vector<std::uint8_t> before;
    Tconfirm dialog;
};

TEST_F(TconfirmTest, EnterIsOkAndEscIsCancelOtherKeysDoNothing) {
    const struct { std::vector<std::uint16_t> keys; int choice; } cases[] = {
        {{kEnter}, 1},
        {{kEsc}, 0},
        {{'x', ' ', kEnter}, 1},
        {{0x1B00, 0x0D00, kEsc}, 0},  // extended keys whose scan codes are 27 and 13
    };
    for (const auto& c : cases) {
        // A dialog that has answered returns the same choice at once, so each case needs a fresh
        // init().
        dialog.init(200, 150, "Quit the tour?");
        for (auto k : c.keys) m->keyboard.push(k);
        EXPECT_EQ(dialog.run(), c.choice) << c.keys.size();
        // Keys that choose nothing are taken out of the buffer too, and do not wait there for the
        // program.
        EXPECT_TRUE(m->keyboard.empty());
        EXPECT_EQ(page(), before) << "the screen beneath put back";
    }
}

TEST_F(TconfirmTest, TheButtonThePressBeganOnIsTheChoice) {
    // Where the button is let go makes no difference: the third case ends below the dialog and the
    // last two on the other button, yet the choice follows x, y.
    const struct { int x, y, to_x, to_y, choice; } cases[] = {
        {240, 190, 240, 190, 1},  // OK
        {340, 190, 340, 190, 0},  // CANCEL
        {240, 190, 250, 300, 1},  // OK, slid off
        {240, 190, 340, 190, 1},  // OK, slid onto CANCEL
        {340, 190, 240, 190, 0},  // CANCEL, slid onto OK
    };
    for (const auto& c : cases) {
        dialog.init(200, 150, "Quit the tour?");
        press_and_slide(c.x, c.y, c.to_x, c.to_y);
        EXPECT_EQ(dialog.run(), c.choice) << c.x << " to " << c.to_x << "," << c.to_y;
        EXPECT_EQ(page(), before);
    }
}

TEST_F(TconfirmTest, APressBesideTheButtonsChoosesNothing) {
    // The point is on the panel but above the buttons, whose top edge is at y 180.
    press_and_slide(300, 160, 300, 160);
    // The key comes well after the release at 70. Without it run() would go on waiting, since the
    // press gave it no answer.
    later(200, [this] { m->keyboard.push(kEsc); });
    EXPECT_EQ(dialog.run(), 0) << "only the key ended it";
}

TEST_F(TconfirmTest, ShowsItsPromptAndButtonsWhileItRuns) {
    std::vector<std::uint8_t> shown;
    // The page has to be copied while run() is at work, because the dialog is gone from the screen
    // when it returns. ENTER follows at 40 to end the run.
    later(20, [&] { shown = page(); });
    later(40, [this] { m->keyboard.push(kEnter); });
    ASSERT_EQ(dialog.run(), 1);
    ASSERT_FALSE(shown.empty());
    auto at = [&](int x, int y) { return shown[y * 640 + x]; };
    EXPECT_EQ(at(200, 150), DARKGRAY) << "sunken: dark top-left edge";
    EXPECT_EQ(at(400, 210), WHITE);
    EXPECT_EQ(at(210, 170), LIGHTGRAY);
    int ink = 0;
    // The prompt's 14 characters of 8 pixels are 112 wide. Centred on x 300 they span 244 to 355,
    // inside the box counted here.
    for (int x = 240; x < 360; ++x)
        for (int y = 161; y < 169; ++y) ink += at(x, y) == BLACK;
    EXPECT_GT(ink, 50) << "the prompt centred on (x+100, y+15)";
    EXPECT_EQ(at(220, 180), WHITE) << "OK's highlight at (x+20, y+30)";
    EXPECT_EQ(at(320, 180), WHITE) << "CANCEL's at (x+120, y+30)";
}

// The dialog's bevel is whole whatever line style and write mode the
// program left in force, and the screen beneath still comes back.
TEST_F(TconfirmTest, ItsPanelIsSolidWhateverLineStyleAndWriteModeWereInForce) {
    for (int writemode : {COPY_PUT, XOR_PUT}) {
        Tconfirm again;
        again.init(200, 150, "Quit the tour?");
        // A dotted line would leave gaps in the bevel and XOR would mix its colours with the
        // screen beneath, so each edge is checked pixel by pixel below.
        setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
        setwritemode(writemode);
        std::vector<std::uint8_t> shown;
        later(20, [&] { shown = page(); });
        later(40, [this] { m->keyboard.push(kEsc); });
        ASSERT_EQ(again.run(), 0);
        ASSERT_FALSE(shown.empty());
        // The top edge is checked from 200 to 399 and the bottom one from 201 to 400, which leaves
        // out the two corners where dark and light edges meet.
        for (int x = 200; x <= 399; ++x) {
            ASSERT_EQ(shown[150 * 640 + x], DARKGRAY) << "top edge at " << x << ", write mode " << writemode;
            ASSERT_EQ(shown[210 * 640 + x + 1], WHITE) << "bottom edge at " << x + 1 << ", write mode " << writemode;
        }
        EXPECT_EQ(page(), before);
    }
}

TEST_F(TconfirmTest, ASecondRunReturnsTheFirstChoiceAtOnce) {
    m->keyboard.push(kEsc);
    ASSERT_EQ(dialog.run(), 0);
    const pc::Nanos start = m->now();
    // No key or click is queued for this run, so the answer can only be the one kept from the
    // first.
    EXPECT_EQ(dialog.run(), 0);
    EXPECT_LT(m->now() - start, 100 * pc::kMillisecond) << "no waiting for input";
    EXPECT_EQ(page(), before);
}

TEST_F(TconfirmTest, WithoutMemoryForTheScreenBeneathItStillAnswers) {
    // The dialog covers about 200x60 pixels, which take some 6000 bytes to keep, and only about
    // 500 are left.
    void* hog = farmalloc(farcoreleft() - 500);
    ASSERT_NE(hog, nullptr);
    m->keyboard.push(kEnter);
    EXPECT_EQ(dialog.run(), 1);
    EXPECT_EQ(pix(210, 170), LIGHTGRAY) << "nothing to put back: the dialog stays";
    farfree(hog);
    // The whole heap is free again while the dialog object still exists, so its run has kept no
    // block.
    EXPECT_EQ(farcoreleft(), kFarHeapBytes);
}

}  // namespace
