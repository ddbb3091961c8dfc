#include "textui/tbutton.h"

#include "input_fixture.h"
#include "runtime/dos.h"

namespace {

constexpr char kFull = char(219), kLower = char(220), kUpper = char(223);
constexpr std::uint8_t kFace = 0x32;    // green on cyan
constexpr std::uint8_t kLabel = 0x20;   // black on green
constexpr std::uint8_t kHot = 0x2E;     // yellow on green
constexpr std::uint8_t kShadow = 0x37;  // grey on cyan
constexpr std::uint8_t kSurface = 0x33;

void setmode(int mode) {
    REGS r{};
    r.x.ax = std::uint16_t(mode);
    int86(0x10, &r, &r);
}

class TbuttonTest : public InputFixture {
protected:
    // "Button 1" at (20, 15): width 10, cells 20-29, shadow to column 30.
    Tbutton b{20, 15, "Button 1", 1};
};

TEST_F(TbuttonTest, RaisedLook) {
    b.show(3);
    EXPECT_EQ(chr(20, 15), kFull);
    EXPECT_EQ(attr(20, 15), kFace);
    EXPECT_EQ(text(21, 15, 8), "Button 1");
    EXPECT_EQ(attr(21, 15), kHot) << "the hot letter B";
    for (int c = 22; c <= 28; ++c) EXPECT_EQ(attr(c, 15), kLabel) << c;
    EXPECT_EQ(chr(29, 15), kFull);
    EXPECT_EQ(attr(29, 15), kFace);
    EXPECT_EQ(chr(30, 15), kLower);
    EXPECT_EQ(attr(30, 15), kShadow);
    EXPECT_EQ(chr(31, 15), '.');
    EXPECT_EQ(chr(20, 16), '.') << "the shadow starts one cell right";
    for (int c = 21; c <= 30; ++c) {
        EXPECT_EQ(chr(c, 16), kUpper) << c;
        EXPECT_EQ(attr(c, 16), kShadow) << c;
    }
    EXPECT_EQ(chr(31, 16), '.');
    EXPECT_FALSE(b.ispressed());
}

TEST_F(TbuttonTest, PressedLookAndItsExactUndoing) {
    b.show(3);
    const auto raised = rows(14, 17);
    b.press(3);
    EXPECT_TRUE(b.ispressed());
    EXPECT_EQ(attr(20, 15), kSurface) << "cell x shows the surface";
    for (int c = 21; c <= 30; ++c) EXPECT_EQ(attr(c, 16), kSurface) << "no shadow below: " << c;
    EXPECT_EQ(chr(21, 15), kFull);
    EXPECT_EQ(attr(21, 15), kFace);
    EXPECT_EQ(text(22, 15, 8), "Button 1");
    for (int c = 22; c <= 29; ++c) EXPECT_EQ(attr(c, 15), kLabel) << "no hot letter while pressed: " << c;
    EXPECT_EQ(chr(30, 15), kFull);
    EXPECT_EQ(attr(30, 15), kFace);
    EXPECT_EQ(chr(31, 15), '.');

    b.show(3);
    EXPECT_EQ(rows(14, 17), raised);
    EXPECT_FALSE(b.ispressed());
}

TEST_F(TbuttonTest, HotLetterAnywhereInTheLabel) {
    Tbutton c{10, 5, "Continue", 3};
    c.show(1);
    EXPECT_EQ(attr(13, 5), kHot) << "the n";
    EXPECT_EQ(attr(12, 5), kLabel);
}

TEST_F(TbuttonTest, MouseinCoversTheFaceButNotTheShadow) {
    const struct { int column, row; bool in; } cases[] = {
        {19, 15, false}, {20, 15, true}, {29, 15, true}, {30, 15, false}, {25, 16, false}, {25, 14, false},
    };
    for (const auto& c : cases) {
        pointat(c.column, c.row);
        EXPECT_EQ(b.mousein(), c.in ? 1 : 0) << c.column << "," << c.row;
    }
}

TEST_F(TbuttonTest, MouseinInTheFortyColumnModeAndNoOther) {
    setmode(1);
    pointat(29, 15, 16);
    EXPECT_EQ(b.mousein(), 1);
    pointat(30, 15, 16);
    EXPECT_EQ(b.mousein(), 0);

    // The same screen shapes, but not modes 1 and 3: no hit.
    for (int mode : {0, 2}) {
        setmode(mode);
        for (int units : {8, 16}) {
            pointat(25, 15, units);
            EXPECT_EQ(b.mousein(), 0) << "mode " << mode << " units " << units;
        }
    }
}

TEST_F(TbuttonTest, OverlongLabelsAndTheScreenEdgeWriteNothingOutside) {
    const std::string label(60, 'L');
    Tbutton wide{1, 25, label.c_str(), 70};
    wide.show(1);
    EXPECT_EQ(text(2, 25, 40), std::string(40, 'L')) << "the label is cut to 40 characters";
    EXPECT_EQ(chr(42, 25), kFull);
    EXPECT_EQ(chr(43, 25), kLower);
    EXPECT_EQ(chr(44, 25), '.');
    wide.press(1);
    wide.show(1);
    EXPECT_TRUE(guard_intact()) << "no shadow row below the screen";

    Tbutton none{10, 10, nullptr, 1};
    none.show(1);
    EXPECT_EQ(text(10, 10, 3), std::string(2, kFull) + kLower) << "no label: an empty button";

    Tbutton edge{75, 3, "Edge button", 1};
    edge.show(1);
    edge.press(1);
    EXPECT_EQ(chr(1, 4), '.') << "nothing wraps onto the next row";
    EXPECT_EQ(chr(1, 5), '.');
}

TEST_F(TbuttonTest, ConstructorFillsTheFaceAndTheShadowAndDrawsNothing) {
    EXPECT_EQ(b.width, 10);
    EXPECT_EQ(b.hot, 1);
    EXPECT_EQ(b.pressed, 0);
    EXPECT_STREQ(b.label, "Button 1");
    EXPECT_EQ(std::string(b.face), std::string(10, kFull));
    EXPECT_EQ(std::string(b.shadow), std::string(10, kUpper));
    EXPECT_EQ(text(19, 15, 12), std::string(12, '.'));
}

}  // namespace
