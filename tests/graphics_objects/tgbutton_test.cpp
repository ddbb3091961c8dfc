// Graphic buttons: size, hit test, the two looks, and the ".btn" faces.
#include "graphics/tgbutton.h"

#include <set>
#include <string>

#include "objects_fixture.h"
#include "support/hand_host.h"

using namespace objects_test;

namespace {

class Buttons : public ObjectsScreen {
protected:
    Buttons() {
        setfillstyle(SOLID_FILL, CYAN);
        bar(0, 0, 639, 479);
    }
    // The black pixels of the rectangle, as offsets from its corner.
    std::set<std::pair<int, int>> black(int left, int top, int right, int bottom) {
        std::set<std::pair<int, int>> s;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (pix(x, y) == BLACK) s.insert({x - left, y - top});
        return s;
    }
};

TEST_F(Buttons, TextButtonSizeAndInside) {
    Tgbutton low;
    low.init(150, 230, " LOW ", 0);
    EXPECT_EQ(low.getwidth(), 50);
    EXPECT_EQ(low.getheight(), 20);
    struct Case {
        int x, y, inside;
    } cases[] = {{150, 230, 1}, {198, 248, 1}, {199, 240, 0}, {170, 249, 0}, {149, 240, 0}, {170, 229, 0}};
    for (const Case& c : cases) {
        the_mouse.setpos(int16_t(c.x), int16_t(c.y));
        EXPECT_EQ(low.inside(), c.inside) << c.x << "," << c.y;
    }
    the_mouse.setpos(170, 240);
    EXPECT_EQ(low.clicked(), 0) << "no button down";
}

TEST_F(Buttons, ClickedWaitsForTheReleaseAndTellsWhereThePressWas) {
    constexpr pc::Nanos ms = pc::kMillisecond;
    // " LOW " at (150, 230): inside on 150..198 by 230..248.
    struct Case {
        const char* what;
        int press_x, release_x, buttons;
        int16_t result;
    } cases[] = {
        {"pressed and released inside", 198, 198, 1, 1},
        {"pressed inside, released off the button", 160, 400, 1, 1},
        {"pressed on the last column outside, released inside", 199, 160, 1, 0},
        {"both buttons down", 160, 160, 3, 0},
    };
    Tgbutton low;
    low.init(150, 230, " LOW ", 0);
    for (const Case& c : cases) {
        const pc::Nanos t0 = m.now();
        m.mouse.host_move(c.press_x, 240);
        m.mouse.host_buttons(c.buttons);
        HandHost hand({{t0 + 100 * ms, c.release_x, 240, c.buttons}, {t0 + 300 * ms, c.release_x, 240, 0}});
        m.set_host(&hand);
        EXPECT_EQ(low.clicked(), c.result) << c.what;
        if (c.buttons == 1) {
            EXPECT_GE(m.now(), t0 + 300 * ms) << c.what << ": returned before the release";
        }
        m.set_host(nullptr);
        m.mouse.host_buttons(0);
    }
}

TEST_F(Buttons, TextButtonLooks) {
    Tgbutton b;
    b.init(150, 230, " LOW ", 0);
    const int R = 199, B = 249;
    b.show();
    EXPECT_EQ(pix(150, 230), WHITE);
    EXPECT_EQ(pix(151, 240), WHITE);
    EXPECT_EQ(pix(170, 231), WHITE);
    EXPECT_EQ(pix(R, B), DARKGRAY);
    EXPECT_EQ(pix(R - 1, 240), DARKGRAY);
    EXPECT_EQ(pix(170, B - 1), DARKGRAY);
    EXPECT_EQ(pix(149, 240), CYAN);
    EXPECT_EQ(pix(R + 1, 240), CYAN);
    auto released = black(152, 232, R - 2, B - 2);
    ASSERT_FALSE(released.empty()) << "the label is drawn";

    b.press();
    EXPECT_EQ(pix(170, 230), BLACK);
    EXPECT_EQ(pix(150, 240), BLACK);
    EXPECT_EQ(pix(170, 231), DARKGRAY);
    EXPECT_EQ(pix(151, 240), DARKGRAY);
    EXPECT_EQ(pix(170, B), DARKGRAY);
    EXPECT_EQ(pix(R, 240), DARKGRAY);
    EXPECT_EQ(black(153, 233, R - 1, B - 1), released) << "the label moves one pixel right and down";

    b.show();
    EXPECT_EQ(black(152, 232, R - 2, B - 2), released);
    EXPECT_EQ(pix(170, 230), WHITE);
}

TEST_F(Buttons, ImageFaceReleasedAndPressed) {
    write_file("siren.btn", solid_block(20, 20, RED) + Bytes{9, 9, 9});
    Tgbutton b;
    b.init(285, 235, "siren", 1);
    EXPECT_EQ(b.getwidth(), 24);
    EXPECT_EQ(b.getheight(), 24);
    ASSERT_NE(b.image(), nullptr);
    b.show();
    EXPECT_TRUE(all(287, 237, 306, 256, RED));
    EXPECT_NE(pix(307, 257), RED);
    EXPECT_NE(pix(286, 240), RED);
    b.press();
    EXPECT_TRUE(all(288, 238, 307, 257, RED));
    EXPECT_EQ(pix(287, 240), LIGHTGRAY) << "the face where the picture was";
    EXPECT_EQ(pix(290, 237), LIGHTGRAY);
}

TEST_F(Buttons, ImageButtonIsTwentyHighInNarrowModes) {
    Tgscreen().vga256();
    Tgbutton b;
    b.init(10, 10, "none", 1);
    EXPECT_EQ(b.getwidth(), 24);
    EXPECT_EQ(b.getheight(), 20);
}

TEST_F(Buttons, BrokenFacesDrawTheBareFace) {
    const Bytes good = solid_block(20, 20, RED);
    write_file("short.btn", first(good, 100));
    write_file("empty.btn", {});
    write_file("liar.btn", word(39) + word(39) + Bytes(good.begin() + 4, good.end()));
    write_file("small.btn", solid_block(8, 8, RED) + Bytes(200, 0xFF));
    for (const char* name : {"missing", "short", "empty", "liar", "small"}) {
        SCOPED_TRACE(name);
        Tgbutton b;
        b.init(285, 235, name, 1);
        EXPECT_EQ(b.image(), nullptr);
        b.show();
        EXPECT_TRUE(all(287, 237, 304, 254, LIGHTGRAY));
        b.press();
        EXPECT_TRUE(all(288, 238, 306, 256, LIGHTGRAY));
    }
}

TEST_F(Buttons, LongNamesAndLabelsAreCutToFit) {
    write_file("telefone.btn", solid_block(20, 20, GREEN));
    Tgbutton image;
    image.init(330, 235, "telefonewithalongtail", 1);
    EXPECT_NE(image.image(), nullptr) << "the base name is cut to 8 characters";
    Tgbutton huge;
    huge.init(330, 235, std::string(300, 'x').c_str(), 1);
    EXPECT_EQ(huge.image(), nullptr);

    Tgbutton text;
    text.init(0, 300, std::string(60, 'A').c_str(), 0);
    EXPECT_EQ(text.getwidth(), 39 * 8 + 10) << "the label is cut to 39 characters";
    text.show();
    EXPECT_EQ(pix(text.getwidth() - 1, 300 + 19), DARKGRAY);
}

TEST_F(Buttons, PositionIsRelativeToTheViewport) {
    setviewport(100, 50, 400, 300, 1);
    Tgbutton b;
    b.init(10, 10, " OK ", 0);
    EXPECT_EQ(b.getx(), 100 + 110) << "place() adds the viewport origin to the stored position";
}

TEST_F(Buttons, DrawingShowsThePointerAfterwards) {
    Tgbutton b;
    b.init(150, 230, " LOW ", 0);
    the_mouse.show();
    b.show();
    EXPECT_TRUE(m.mouse.pointer_visible());
    b.press();
    EXPECT_TRUE(m.mouse.pointer_visible());
    EXPECT_GE(m.mouse.calls[2], 2u) << "hidden while drawing";
}

}  // namespace
