#include "textui/tcheckbox.h"

#include "input_fixture.h"
#include "runtime/dos.h"

namespace {

class TcheckboxTest : public InputFixture {
protected:
    Tcheckbox box{40, 17, 14, 3};
};

TEST_F(TcheckboxTest, ShowsItsState) {
    EXPECT_EQ(box.ischecked(), 0);
    box.show();
    EXPECT_EQ(text(39, 17, 5), ".[ ].");
    EXPECT_EQ(attr(40, 17), 0x3E);
    EXPECT_EQ(attr(42, 17), 0x3E);
    box.check();
    EXPECT_EQ(text(40, 17, 3), "[X]");
    EXPECT_EQ(box.ischecked(), 1);
    box.uncheck();
    EXPECT_EQ(text(40, 17, 3), "[ ]");
    EXPECT_EQ(box.ischecked(), 0);
}

TEST_F(TcheckboxTest, CursorGoesBetweenTheBrackets) {
    box.setcursor();
    EXPECT_EQ(cursorx(), 41);
    EXPECT_EQ(cursory(), 17);
}

TEST_F(TcheckboxTest, MouseinCoversTheThreeCells) {
    const struct { int column, row; bool in; } cases[] = {
        {39, 17, false}, {40, 17, true}, {41, 17, true}, {42, 17, true}, {43, 17, false}, {41, 16, false},
    };
    for (const auto& c : cases) {
        pointat(c.column, c.row);
        EXPECT_EQ(box.mousein(), c.in ? 1 : 0) << c.column << "," << c.row;
    }
    REGS r{};
    r.x.ax = 0x0012;  // a graphics mode: no text cells to hit
    int86(0x10, &r, &r);
    m.mouse.host_move(40 * 8, 16 * 8);
    EXPECT_EQ(box.mousein(), 0);
}

}  // namespace
