// Tgcheckbox: its width and hit area, the box with its X, the radio button
// with its dot, and the flag.
#include "graphics/tgcheckbox.h"

#include "windows_fixture.h"

namespace {

using TgcheckboxTest = WindowsTest;


// The 11x11 square at (x, y) as letters: k black, w white, . light grey,
// d dark grey, ? anything else.
class CheckboxLooks : public TgcheckboxTest {
protected:
    std::string at(int x, int y) {
        std::string s;
        for (int r = 0; r < 11; ++r) {
            for (int c = 0; c < 11; ++c) {
                int p = pix(x + c, y + r);
                s += p == BLACK ? 'k' : p == WHITE ? 'w' : p == LIGHTGRAY ? '.' : p == DARKGRAY ? 'd' : '?';
            }
            s += '\n';
        }
        return s;
    }
};

TEST_F(CheckboxLooks, AFiveLetterLabelMakesItSixtyFiveWide) {
    Tgcheckbox b;
    b.init(100, 200, "Hello");
    const struct { int x, y, in; } cases[] = {
        {100, 200, 1}, {165, 210, 1}, {166, 205, 0}, {99, 205, 0}, {130, 199, 0}, {130, 211, 0}};
    for (const auto& c : cases) {
        point(c.x, c.y);
        EXPECT_EQ(b.inside(), c.in) << c.x << "," << c.y;
    }
    b.drawbox();
    EXPECT_EQ(pix(165, 210), LIGHTGRAY);
    EXPECT_EQ(pix(166, 210), BLACK) << "nothing beyond x + width";
}

TEST_F(CheckboxLooks, TheBoxIsSunkenAndItsXHasTwoStrokes) {
    Tgcheckbox b;
    b.init(100, 200, "Sound");
    b.drawbox();
    EXPECT_EQ(at(100, 200),
              "kkkkkkkkkkw\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "wwwwwwwwwww\n");
    EXPECT_EQ(b.selected(), 0);
    b.check();
    const std::string checked =
        "kkkkkkkkkkw\n"
        "kk......k.w\n"
        "k.k....k..w\n"
        "k..k..k...w\n"
        "k...kk....w\n"
        "k...kk....w\n"
        "k..k..k...w\n"
        "k.k....k..w\n"
        "kk......k.w\n"
        "k........kw\n"
        "wwwwwwwwwww\n";
    EXPECT_EQ(at(100, 200), checked);
    EXPECT_EQ(b.selected(), 1);
    setwritemode(XOR_PUT);  // left by someone else
    b.drawbox();
    EXPECT_EQ(at(100, 200), checked) << "drawn again with its X";
    int label = 0;
    for (int x = 115; x < 160; ++x)
        for (int y = 202; y < 210; ++y) label += pix(x, y) == BLACK;
    EXPECT_GT(label, 20) << "the label from x+15";
    b.uncheck();
    EXPECT_EQ(b.selected(), 0);
    EXPECT_EQ(at(100, 200).substr(12, 10), "k.........") << "the interior cleared";
}

TEST_F(CheckboxLooks, TheRadioButtonIsARingDarkAboveLeftAndWhiteBelowRight) {
    Tgcheckbox b;
    b.init(300, 100, "Radio");
    b.drawround();
    EXPECT_EQ(at(300, 100),
              "...kkkkk...\n"
              "..k.....k..\n"
              ".k.......w.\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              "k.........w\n"
              ".k.......w.\n"
              "..w.....w..\n"
              "...wwwww...\n");
    b.dot();
    EXPECT_EQ(b.selected(), 1);
    EXPECT_EQ(pix(305, 105), DARKGRAY);
    EXPECT_EQ(pix(305, 102), BLACK);
    EXPECT_EQ(pix(308, 105), BLACK);
    b.undot();
    EXPECT_EQ(b.selected(), 0);
    EXPECT_EQ(pix(305, 105), LIGHTGRAY);
    EXPECT_EQ(pix(305, 102), LIGHTGRAY);
    b.drawround();
    EXPECT_EQ(pix(305, 105), LIGHTGRAY) << "no dot drawn by drawround";
}

}  // namespace
