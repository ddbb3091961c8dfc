#include "textui/twindow.h"

#include <cstring>
#include <utility>
#include <vector>

#include "runtime/conio.h"
#include "textui/tmenu.h"
#include "screen_fixture.h"

namespace {

class TwindowTest : public ScreenTest {};

TEST_F(TwindowTest, SaveSizeCountsShadowColumnsAndRow) {
    struct Case {
        int16_t x1, y1, x2, y2, shadow;
        uint16_t size;
    } cases[] = {
        {10, 5, 71, 20, 1, 17 * 64 * 2},  // 2176
        {1, 1, 80, 25, 0, 4000},
        {10, 5, 71, 20, 0, 16 * 62 * 2},
    };
    for (const Case& c : cases) {
        Twindow w;
        w.init(c.x1, c.y1, c.x2, c.y2, 14, 4, c.shadow, 7);
        EXPECT_EQ(w.savesize, c.size) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        EXPECT_EQ(w.isvisible(), 0);
        EXPECT_EQ(w.getborder(), SINGLE);
    }
}

TEST_F(TwindowTest, TitleIsSetIntoTheTopEdge) {
    Twindow w;
    w.init(10, 5, 71, 20, 14, 4, 1, 7);
    w.setborder(DOUBLE);
    w.title("Window 1");
    w.show();
    EXPECT_EQ(ch(10, 5), 0xC9);
    for (int x = 11; x <= 13; ++x) EXPECT_EQ(ch(x, 5), 0xCD) << x;
    EXPECT_EQ(ch(14, 5), 0xB5);
    EXPECT_EQ(text(15, 22, 5), "Window 1");
    EXPECT_EQ(ch(23, 5), 0xC6);
    for (int x = 24; x <= 70; ++x) EXPECT_EQ(ch(x, 5), 0xCD) << x;
    EXPECT_EQ(ch(71, 5), 0xBB);
    for (int x = 10; x <= 71; ++x) EXPECT_EQ(attr(x, 5), 4 * 16 + 14) << x;

    w.title("");
    EXPECT_EQ(w.hastitle(), 0);
    w.border();
    for (int x = 11; x <= 70; ++x) EXPECT_EQ(ch(x, 5), 0xCD) << x;
}

TEST_F(TwindowTest, LongTitleKeepsFifteenCharactersInsideTheFrame) {
    Twindow w;
    w.init(10, 5, 40, 9, 15, 1, 0, 0);
    w.title("A title that is far too long");
    EXPECT_STREQ(w.titletext, "A title that is");
    w.show();
    EXPECT_EQ(text(15, 29, 5), "A title that is");

    // Narrower than its title: the title stops short of the right corner.
    Twindow narrow;
    narrow.init(50, 5, 60, 9, 15, 1, 0, 0);
    narrow.title("Fifteen chars!!");
    const uint8_t beyond = ch(61, 5);
    narrow.show();
    EXPECT_EQ(ch(60, 5), 0xBF);
    EXPECT_EQ(ch(61, 5), beyond);
}

TEST_F(TwindowTest, FrameInteriorAndShadow) {
    paint_pattern();
    const auto before = screen();
    Twindow w;
    w.init(10, 5, 20, 9, 14, 4, 1, 7);
    w.show();
    EXPECT_EQ(ch(10, 5), 0xDA);
    EXPECT_EQ(ch(20, 5), 0xBF);
    EXPECT_EQ(ch(10, 9), 0xC0);
    EXPECT_EQ(ch(20, 9), 0xD9);
    EXPECT_EQ(ch(10, 7), 0xB3);
    EXPECT_EQ(ch(15, 9), 0xC4);
    EXPECT_EQ(ch(15, 7), ' ');
    EXPECT_EQ(attr(15, 7) >> 4, 4);  // the console attribute, on the window's background
    // Shadow: two columns left of the frame, one row below, characters kept.
    for (int y = 6; y <= 9; ++y)
        for (int x = 8; x <= 9; ++x) {
            EXPECT_EQ(attr(x, y), 7) << x << "," << y;
            EXPECT_EQ(ch(x, y), before[((y - 1) * 80 + x - 1) * 2]);
        }
    for (int x = 8; x <= 18; ++x) EXPECT_EQ(attr(x, 10), 7) << x;
    EXPECT_NE(attr(19, 10), 7);
    EXPECT_NE(attr(8, 5), 7);
    w.hide();
    EXPECT_EQ(screen(), before);
}

TEST_F(TwindowTest, DividersJoinTheFrameInEitherStyle) {
    struct Case {
        int16_t window_style, orientation, style;
        uint8_t start, line, end;
    } cases[] = {
        {DOUBLE, HOR, DOUBLE, 0xCC, 0xCD, 0xB9}, {SINGLE, HOR, DOUBLE, 0xC6, 0xCD, 0xB5},
        {SINGLE, HOR, SINGLE, 0xC3, 0xC4, 0xB4}, {DOUBLE, HOR, SINGLE, 0xC7, 0xC4, 0xB6},
        {SINGLE, VER, SINGLE, 0xC2, 0xB3, 0xC1}, {DOUBLE, VER, DOUBLE, 0xCB, 0xBA, 0xCA},
        {SINGLE, VER, 7, 0xD2, 0xBA, 0xD0},      {DOUBLE, VER, SINGLE, 0xD1, 0xB3, 0xCF},
    };
    for (const Case& c : cases) {
        Twindow w;
        w.init(10, 5, 30, 12, 15, 3, 0, 0);
        w.setborder(c.window_style);
        w.show();
        w.divider(c.orientation, c.style, 2);
        if (c.orientation == HOR) {
            EXPECT_EQ(ch(10, 7), c.start);
            for (int x = 11; x <= 29; ++x) EXPECT_EQ(ch(x, 7), c.line);
            EXPECT_EQ(ch(30, 7), c.end);
            EXPECT_EQ(attr(20, 7), 3 * 16 + 15);
        } else {
            EXPECT_EQ(ch(12, 5), c.start);
            for (int y = 6; y <= 11; ++y) EXPECT_EQ(ch(12, y), c.line);
            EXPECT_EQ(ch(12, 12), c.end);
        }
        w.hide();
    }
    // Any other orientation draws nothing.
    Twindow w;
    w.init(10, 5, 30, 12, 15, 3, 0, 0);
    w.show();
    const auto shown = screen();
    w.divider(2, SINGLE, 2);
    EXPECT_EQ(screen(), shown);
}

TEST_F(TwindowTest, WprintcCentresBetweenTheEdges) {
    Twindow w;
    w.init(10, 5, 71, 20, 14, 4, 1, 7);
    w.show();
    w.wprintc(1, 15, 4, "Window 1");
    EXPECT_EQ(text(36, 43, 6), "Window 1");
    EXPECT_EQ(attr(36, 6), 4 * 16 + 15);
    w.wprint(1, 1, 15, 4, "corner");
    EXPECT_EQ(text(11, 16, 6), "corner");
}

TEST_F(TwindowTest, SetfgRedrawsOnlyTheFrame) {
    Twindow w;
    w.init(10, 5, 71, 20, 15, 1, 1, 8);
    w.show();
    w.wprint(2, 2, 14, 1, "inside");
    w.setfg(7);
    EXPECT_EQ(w.getfg(), 7);
    EXPECT_EQ(attr(10, 5), 1 * 16 + 7);
    EXPECT_EQ(attr(71, 12), 1 * 16 + 7);
    EXPECT_EQ(text(12, 17, 7), "inside");
    EXPECT_EQ(attr(12, 7), 1 * 16 + 14);
    w.setfg(15);
    EXPECT_EQ(attr(10, 5), 1 * 16 + 15);
    EXPECT_EQ(attr(12, 7), 1 * 16 + 14);

    w.setbg(2);
    EXPECT_EQ(ch(12, 7), ' ');
    EXPECT_EQ(attr(12, 7), 2 * 16 + 7);
    EXPECT_EQ(attr(10, 5), 1 * 16 + 15);  // the frame keeps its old background
}

TEST_F(TwindowTest, ShownAgainSavesTheScreenAfreshInOneBuffer) {
    paint_pattern();
    const auto first = screen();
    Twindow w;
    w.init(10, 5, 30, 10, 15, 1, 1, 7);
    w.show();
    w.hide();
    EXPECT_EQ(screen(), first);
    EXPECT_EQ(w.isvisible(), 0);

    std::memcpy(m.memory.text_screen() + ((6 - 1) * 80 + 12 - 1) * 2, "X\x4eY\x4e", 4);
    const auto second = screen();
    const uint8_t* buffer = w.savebuf.get();
    w.show();
    EXPECT_EQ(w.isvisible(), 1);
    EXPECT_EQ(w.savebuf.get(), buffer);  // the same size is reused, never a second buffer
    w.hide();
    EXPECT_EQ(screen(), second);
}

TEST_F(TwindowTest, HideOnAWindowNeverShownLeavesTheScreen) {
    paint_pattern();
    const auto before = screen();
    Twindow w;
    w.init(10, 5, 30, 10, 15, 1, 1, 7);
    w.hide();
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(w.savebuf, nullptr);
}

TEST_F(TwindowTest, OverlappingWindowsHiddenInReverseRestoreTheScreen) {
    paint_pattern();
    const auto before = screen();
    Twindow w[8];
    for (int i = 0; i < 8; ++i) {
        w[i].init(int16_t(18 + 3 * i), int16_t(4 + 2 * i), int16_t(38 + 3 * i), int16_t(8 + 2 * i),
                  int16_t(i + 1), int16_t(i), 1, 7);
        w[i].setborder(DOUBLE);
        w[i].show();
    }
    const auto cascade = screen();
    Twindow over;
    over.init(5, 8, 76, 12, 15, 1, 1, 7);
    over.zoom();
    over.hide();
    EXPECT_EQ(screen(), cascade);
    for (int i = 7; i >= 0; --i) w[i].hide();
    EXPECT_EQ(screen(), before);
}

TEST_F(TwindowTest, ZoomOpensOneColumnEachSideAFrame) {
    paint_pattern();
    const auto before = screen();
    Twindow w;
    w.init(10, 5, 71, 20, 14, 4, 1, 7);
    w.title("Window 1");
    w.show();
    const auto shown = screen();
    w.hide();
    ASSERT_EQ(screen(), before);

    // 29 steps (n = 28 down to 0), one retrace each.
    const auto start = m.vga.frame(m.now());
    w.zoom();
    const auto frames = m.vga.frame(m.now()) - start;
    EXPECT_GE(frames, 28u);
    EXPECT_LE(frames, 29u);
    EXPECT_EQ(screen(), shown);
    EXPECT_EQ(w.x1, 10);
    EXPECT_EQ(w.x2, 71);
    EXPECT_EQ(w.isvisible(), 1);
    w.hide();
    EXPECT_EQ(screen(), before);
}

// Looks at the top row of the screen every millisecond of PC time, as the
// display would, and keeps each new span of the frame's corners.
class FrameWatcher : public pc::Host {
public:
    std::vector<std::pair<int, int>> spans;
    pc::Nanos next_service() const override { return next_; }
    void service(pc::HostPort port) override {
        next_ = port.now() + pc::kMillisecond;
        const std::uint8_t* row = port.display().text_cells() + (5 - 1) * 160;
        int left = 0, right = 0;
        for (int x = 1; x <= 80; ++x) {
            if (row[(x - 1) * 2] == 0xDA && !left) left = x;
            if (row[(x - 1) * 2] == 0xBF) right = x;
        }
        if (left && (spans.empty() || spans.back() != std::make_pair(left, right))) spans.emplace_back(left, right);
    }

private:
    pc::Nanos next_ = 0;
};

TEST_F(TwindowTest, ZoomIsSeenWideningOneColumnEachSideAFrame) {
    FrameWatcher watcher;
    m.set_host(&watcher);
    Twindow w;
    w.init(10, 5, 71, 20, 14, 4, 1, 7);
    w.zoom();
    watcher.service(m);  // the last step, drawn just before zoom() returns
    m.set_host(nullptr);
    ASSERT_EQ(watcher.spans.size(), 29u);
    for (int i = 0; i < 29; ++i) EXPECT_EQ(watcher.spans[i], std::make_pair(38 - i, 43 + i)) << i;
}

TEST_F(TwindowTest, NarrowWindowZoomsInOneStep) {
    for (int16_t width : {2, 3, 4}) {
        paint_pattern();
        Twindow w;
        w.init(30, 5, int16_t(30 + width), 9, 15, 1, 1, 7);
        w.show();
        const auto shown = screen();
        w.hide();
        const auto start = m.vga.frame(m.now());
        w.zoom();
        EXPECT_LE(m.vga.frame(m.now()) - start, 1u) << width;
        EXPECT_EQ(screen(), shown) << width;
    }
}

TEST_F(TwindowTest, PlacementsOffTheScreenStayOnTheScreen) {
    struct Case {
        int16_t x1, y1, x2, y2;
    } cases[] = {{-5, -3, 100, 30}, {1, 1, 80, 25}, {75, 20, 90, 28}, {-20, -20, -5, -5}, {2, 24, 10, 27}};
    for (const Case& c : cases) {
        paint_pattern();
        const auto before = screen();
        Twindow w;
        w.init(c.x1, c.y1, c.x2, c.y2, 15, 1, 1, 7);
        w.title("Off the screen");
        w.show();
        w.divider(HOR, DOUBLE, 2);
        w.divider(VER, SINGLE, 3);
        w.setfg(3);
        w.hide();
        EXPECT_EQ(screen(), before) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
        w.zoom();
        w.hide();
        EXPECT_EQ(screen(), before) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
}

TEST_F(TwindowTest, FillLeavesTheConsoleWindowFullScreen) {
    Twindow w;
    w.init(10, 5, 30, 10, 15, 3, 0, 0);
    w.show();
    text_info ti;
    gettextinfo(&ti);
    EXPECT_EQ(ti.winleft, 1);
    EXPECT_EQ(ti.wintop, 1);
    EXPECT_EQ(ti.winright, 80);
    EXPECT_EQ(ti.winbottom, 25);
    EXPECT_EQ(ti.attribute >> 4, 3);  // the console background stays the window's
}

TEST_F(TwindowTest, SettingUpDrawsNothing) {
    paint_pattern();
    const auto before = screen();
    Twindow w;
    w.init(10, 5, 30, 10, 15, 1, 1, 7);
    w.title("Title");
    w.setborder(DOUBLE);
    static constexpr char kItems[3][80] = {"", "One", "Two"};
    Tmenu menu;
    menu.init(2, kItems, 40, 5, 10, 15, 1, 14, 5, 1, 8);
    menu.title("Menu");
    menu.setborder(DOUBLE);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(w.isvisible(), 0);
    EXPECT_EQ(menu.isvisible(), 0);
}

}  // namespace
