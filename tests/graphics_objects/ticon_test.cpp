// Icons and animated icons: the looks, the hit test, the timed stepping,
// and what broken ".icn" files leave.
#include "graphics/ticon.h"

#include <string>

#include "objects_fixture.h"
#include "support/hand_host.h"

using namespace objects_test;

namespace {

// The colours of the frames: frame i is a solid square of kColour[i].
constexpr int kColour[] = {BLUE, GREEN, RED, MAGENTA, BROWN, YELLOW};

Bytes icn(unsigned count_word, int frames) {
    Bytes b = word(count_word);
    for (int i = 0; i < frames; ++i) b = b + solid_block(32, 32, kColour[i % 6]);
    return b;
}

class Icons : public ObjectsScreen {
protected:
    Icons() {
        setfillstyle(SOLID_FILL, LIGHTGRAY);
        bar(0, 0, 639, 479);
        the_mouse.setpos(600, 20);
    }
    // The frame whose colour is at (x, y), -1 for none.
    int frame_at(int x, int y) {
        for (int i = 0; i < 6; ++i)
            if (pix(x, y) == kColour[i]) return i;
        return -1;
    }
    // Calls `step` in a tight loop until `n` new frames have shown at
    // (x, y); the frames and the virtual times at which they showed.
    template <class Step>
    std::vector<std::pair<int, pc::Nanos>> watch(int x, int y, int n, Step step) {
        std::vector<std::pair<int, pc::Nanos>> seen;
        int shown = frame_at(x, y);
        pc::Nanos limit = m.now() + 10 * pc::kSecond;
        while (int(seen.size()) < n && m.now() < limit) {
            step();
            if (frame_at(x, y) != shown) {
                shown = frame_at(x, y);
                seen.push_back({shown, m.now()});
            }
        }
        return seen;
    }
};

TEST_F(Icons, ShowSelectShow) {
    Bytes pic = solid_block(32, 32, BLUE);
    write_file("painter.icn", word(0) + pic);
    Ticon icon;
    icon.init(330, 170, "painter");
    icon.show();
    EXPECT_TRUE(all(330, 170, 361, 201, BLUE));
    for (int i = 0; i <= 33; ++i) {
        ASSERT_EQ(pix(329 + i, 169), BLACK) << i;
        ASSERT_EQ(pix(329 + i, 202), BLACK) << i;
        ASSERT_EQ(pix(329, 169 + i), BLACK) << i;
        ASSERT_EQ(pix(362, 169 + i), BLACK) << i;
    }
    EXPECT_EQ(pix(328, 168), LIGHTGRAY);
    EXPECT_EQ(icon.selected(), 0);

    icon.select();
    EXPECT_TRUE(all(330, 170, 361, 201, 15 - BLUE)) << "every colour inverted";
    EXPECT_EQ(pix(329, 169), BLACK) << "the frame stays";
    EXPECT_EQ(icon.selected(), 1);

    icon.show();
    EXPECT_TRUE(all(330, 170, 361, 201, BLUE));
    EXPECT_EQ(icon.selected(), 0);
}

TEST_F(Icons, InsideAndClickedBounds) {
    write_file("draw.icn", word(0) + solid_block(32, 32, RED));
    Ticon icon;
    icon.init(280, 170, "draw");
    struct Case {
        int x, y, inside;
    } cases[] = {{278, 168, 1}, {311, 201, 1}, {312, 170, 0}, {277, 170, 0}, {280, 167, 0}, {280, 202, 0}};
    for (const Case& c : cases) {
        the_mouse.setpos(int16_t(c.x), int16_t(c.y));
        EXPECT_EQ(icon.inside(), c.inside) << c.x << "," << c.y;
    }
    EXPECT_EQ(icon.clicked(), 0) << "no button down";
}

TEST_F(Icons, ClickedTakesThe32By32BoundsInEveryMode) {
    constexpr pc::Nanos ms = pc::kMillisecond;
    struct Case {
        const char* what;
        bool narrow;
        int x, y;  // the pointer, in pixels
        int16_t inside, clicked;
    } cases[] = {
        {"640 wide, top-left corner", false, 98, 98, 1, 1},
        {"640 wide, bottom-right corner", false, 131, 131, 1, 1},
        {"640 wide, right of it", false, 132, 110, 0, 0},
        {"320 wide, within the small picture", true, 120, 115, 1, 1},
        {"320 wide, right of the small picture", true, 125, 110, 0, 1},
        {"320 wide, below the small picture", true, 110, 131, 0, 1},
        {"320 wide, beyond 32 x 32", true, 132, 110, 0, 0},
    };
    for (const Case& c : cases) {
        if (c.narrow) {
            Tgscreen().vga256();
        } else {
            Tgscreen().vgahi();
        }
        Ticon icon;
        icon.init(100, 100, "none");
        const int driver_x = c.narrow ? 2 * c.x : c.x;  // the driver counts 640 across
        m.mouse.host_move(driver_x, c.y);
        EXPECT_EQ(icon.inside(), c.inside) << c.what;
        const pc::Nanos t0 = m.now();
        m.mouse.host_buttons(1);
        HandHost hand({{t0 + 100 * ms, driver_x, c.y, 0}});
        m.set_host(&hand);
        EXPECT_EQ(icon.clicked(), c.clicked) << c.what;
        EXPECT_GE(m.now(), t0 + 100 * ms) << c.what << ": returned before the release";
        m.set_host(nullptr);
        m.mouse.host_buttons(0);
    }
}

TEST_F(Icons, NarrowModesReadOneSmallBlockWithoutCountWord) {
    Tgscreen().vga256();
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(0, 0, 319, 199);
    // A 20x16 block of the 256-colour layout, from offset 0.
    Bytes block = word(19) + word(15) + Bytes(20 * 16, std::uint8_t(GREEN)) + Bytes{0, 0};
    write_file("small.icn", block);
    Ticon icon;
    icon.init(100, 100, "small");
    ASSERT_NE(icon.picture(), nullptr);
    icon.show();
    EXPECT_TRUE(all(100, 100, 119, 115, GREEN));
    EXPECT_EQ(pix(99, 99), BLACK);
    EXPECT_EQ(pix(120, 116), BLACK);
    the_mouse.setpos(2 * 120, 115);
    EXPECT_EQ(icon.inside(), 1);
    the_mouse.setpos(2 * 121, 115);
    EXPECT_EQ(icon.inside(), 0);
}

TEST_F(Icons, BouncesThereAndBackEveryTwoTicks) {
    write_file("icon.icn", icn(3, 4));
    Tanimicon a;
    a.init(305, 250, "icon");
    ASSERT_EQ(a.lastframe(), 3);
    auto seen = watch(310, 255, 8, [&] { a.bounce(2); });
    ASSERT_EQ(seen.size(), 8u);
    const int order[] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(seen[i].first, order[i]) << "step " << i;
    // Two clock ticks apart, each frame landing at the retrace after its
    // tick: within one display frame (about 17 ms) of the tick's time.
    const double two_ticks_ms = 2 * 65536.0 / 1193182 * 1000;  // about 110 ms
    for (int i = 1; i < 8; ++i)
        EXPECT_NEAR(double(seen[i].second - seen[0].second) / pc::kMillisecond, i * two_ticks_ms, 17) << i;
    EXPECT_EQ(pix(304, 249), BLACK) << "each frame in its black frame";
}

TEST_F(Icons, CycleZeroStepsOnEveryCall) {
    write_file("icon.icn", icn(2, 3));
    Tanimicon a;
    a.init(305, 250, "icon");
    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        a.cycle(0);
        shown.push_back(frame_at(310, 255));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
}

TEST_F(Icons, SteppingIsSharedByEveryAnimatedIcon) {
    write_file("four.icn", icn(3, 4));
    write_file("two.icn", icn(1, 2));
    Tanimicon a, b;
    a.init(100, 100, "four");
    b.init(200, 100, "two");
    a.cycle(0);
    a.cycle(0);
    a.cycle(0);  // a showed 0, 1, 2; the next index is 3
    b.cycle(0);
    EXPECT_EQ(frame_at(205, 105), 0) << "index 3 is past b's frames: b starts again at 0";
    b.cycle(0);
    EXPECT_EQ(frame_at(205, 105), 1);
    a.cycle(0);
    EXPECT_EQ(frame_at(105, 105), 0) << "b left the shared index at 0";
}

TEST_F(Icons, OnePictureFileAsIconAndAsAnimation) {
    write_file("one.icn", icn(0, 1));
    Ticon icon;
    icon.init(100, 100, "one");
    icon.show();
    EXPECT_TRUE(all(100, 100, 131, 131, BLUE));

    Tanimicon a;
    a.init(200, 100, "one");
    EXPECT_EQ(a.lastframe(), 0);
    // Both steppings show frame 0 on every step (the square is cleared
    // between steps to see each one).
    for (int i = 0; i < 3; ++i) {
        setfillstyle(SOLID_FILL, LIGHTGRAY);
        bar(200, 100, 231, 131);
        a.cycle(0);
        EXPECT_EQ(frame_at(205, 105), 0) << "cycle " << i;
        bar(200, 100, 231, 131);
        a.bounce(0);
        EXPECT_EQ(frame_at(205, 105), 0) << "bounce " << i;
    }
}

// The thin black frame is whole and black whatever line style and write
// mode the program left in force.
TEST_F(Icons, TheFrameIsSolidBlackWhateverLineStyleAndWriteModeWereInForce) {
    write_file("two.icn", icn(1, 2));
    Ticon icon;
    icon.init(100, 100, "two");
    Tanimicon anim;
    anim.init(200, 100, "two");
    for (int writemode : {COPY_PUT, XOR_PUT}) {
        setfillstyle(SOLID_FILL, LIGHTGRAY);
        bar(0, 0, 639, 479);
        setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
        setwritemode(writemode);
        setcolor(WHITE);
        icon.show();
        EXPECT_TRUE(all(99, 99, 132, 99, BLACK) && all(99, 132, 132, 132, BLACK)) << "write mode " << writemode;
        EXPECT_TRUE(all(99, 99, 99, 132, BLACK) && all(132, 99, 132, 132, BLACK)) << "write mode " << writemode;
        EXPECT_TRUE(all(98, 98, 133, 98, LIGHTGRAY)) << "one pixel wide";
        setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
        setwritemode(writemode);
        anim.frame(1);
        EXPECT_TRUE(all(199, 99, 232, 99, BLACK) && all(199, 132, 232, 132, BLACK)) << "write mode " << writemode;
        EXPECT_TRUE(all(199, 99, 199, 132, BLACK) && all(232, 99, 232, 132, BLACK)) << "write mode " << writemode;
        EXPECT_TRUE(all(198, 98, 233, 98, LIGHTGRAY)) << "one pixel wide";
    }
}

TEST_F(Icons, BrokenIconFilesShowAnEmptyFrame) {
    const Bytes good = icn(0, 1);
    write_file("short.icn", first(good, 300));
    write_file("nocount.icn", Bytes{1});
    write_file("liar.icn", word(0) + word(63) + word(63) + Bytes(good.begin() + 6, good.end()));
    for (const char* name : {"missing", "short", "nocount", "liar"}) {
        SCOPED_TRACE(name);
        Ticon icon;
        icon.init(100, 100, name);
        EXPECT_EQ(icon.picture(), nullptr);
        icon.show();
        EXPECT_EQ(pix(99, 99), BLACK);
        EXPECT_EQ(pix(132, 132), BLACK);
        EXPECT_TRUE(all(100, 100, 131, 131, LIGHTGRAY)) << "nothing unread is drawn";
        icon.select();
        EXPECT_TRUE(all(100, 100, 131, 131, LIGHTGRAY));
    }
    write_file("painterXY.icn", good);
    write_file("painterX.icn", icn(0, 1));
    Ticon cut;
    cut.init(100, 100, "painterXY");
    EXPECT_NE(cut.picture(), nullptr) << "the base name is cut to 8 characters";
    Ticon huge;
    huge.init(100, 100, std::string(500, 'p').c_str());
    EXPECT_EQ(huge.picture(), nullptr);
}

TEST_F(Icons, MissingAnimationRingsTheBellAndDrawsNothing) {
    m.speaker.keep_log();
    Tanimicon a;
    a.init(305, 250, "nothere");
    ASSERT_GE(m.speaker.log().size(), 2u) << "the bell sounds in graphics mode";
    EXPECT_EQ(m.speaker.log()[0].hz, 896u);
    EXPECT_EQ(a.lastframe(), -1);
    const auto before = page();
    a.frame(0);
    a.frame(1);
    for (int i = 0; i < 5; ++i) a.cycle(0), a.bounce(0);
    a.bounce(2);
    EXPECT_EQ(page(), before);
}

TEST_F(Icons, BrokenAnimationsKeepTheFramesReadWhole) {
    write_file("count200.icn", icn(200, 40));
    write_file("count200few.icn", icn(200, 3));
    write_file("cut.icn", first(icn(3, 4), 2 + 2 * 518 + 100));
    write_file("badthird.icn", icn(3, 2) + word(15) + word(31) + Bytes(514, 0) + solid_block(32, 32, RED));
    write_file("empty.icn", {});
    struct Case {
        const char* name;
        int last;
    } cases[] = {{"count200", 31}, {"count200few", 2}, {"cut", 1}, {"badthird", 1}, {"empty", -1}};
    m.speaker.clear_log();
    for (const Case& c : cases) {
        Tanimicon a;
        a.init(305, 250, c.name);
        EXPECT_EQ(a.lastframe(), c.last) << c.name;
        a.frame(int16_t(c.last + 1));
        a.frame(-1);
    }
    EXPECT_TRUE(m.speaker.log().empty()) << "the bell is for a missing file only";

    Tanimicon a;
    a.init(305, 250, "cut");
    const auto before = page();
    a.frame(2);
    EXPECT_EQ(page(), before) << "no frame 2: nothing drawn";
    a.frame(1);
    EXPECT_EQ(frame_at(310, 255), 1);
    Tanimicon longname;
    longname.init(0, 0, std::string(27, 'c').c_str());
    write_file(std::string(27, 'c') + ".icn", icn(0, 1));
    longname.init(0, 0, (std::string(27, 'c') + "toolong").c_str());
    EXPECT_EQ(longname.lastframe(), 0) << "the name is cut to 27 characters";
}

TEST_F(Icons, FrameHidesThePointerOnlyNearTheIcon) {
    write_file("icon.icn", icn(3, 4));
    Tanimicon a;
    a.init(305, 250, "icon");
    the_mouse.show();
    struct Case {
        int x, y;
        bool hides;
    } cases[] = {{305, 250, true}, {289, 234, true}, {338, 283, true}, {288, 250, false}, {339, 250, false},
                 {305, 233, false}, {600, 20, false}};
    for (const Case& c : cases) {
        the_mouse.setpos(int16_t(c.x), int16_t(c.y));
        std::uint32_t hides = m.mouse.calls[2];
        a.frame(0);
        EXPECT_EQ(m.mouse.calls[2] - hides, c.hides ? 1u : 0u) << c.x << "," << c.y;
        EXPECT_TRUE(m.mouse.pointer_visible());
    }
    a.select();
    EXPECT_TRUE(all(305, 250, 336, 281, 15 - BLUE));
    EXPECT_EQ(a.selected(), 1);
    a.frame(0);
    EXPECT_EQ(a.selected(), 0);
}

}  // namespace
