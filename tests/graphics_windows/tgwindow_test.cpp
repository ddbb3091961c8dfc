// Tgwindow: its look, its background in memory and in its file, the file's
// name, the pointer areas, and dragging and resizing under the mouse.
#include "graphics/tgwindow.h"

#include <sys/resource.h>

#include <csignal>

#include "runtime/farheap.h"
#include "windows_fixture.h"

namespace {

using TgwindowTest = WindowsTest;

std::uint16_t word_at(const std::string& s, int at) {
    return std::uint16_t(std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8);
}

TEST_F(TgwindowTest, ShowDrawsBodyTitleBarCloseBoxAndFrame) {
    Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    w.show();
    EXPECT_EQ(pix(100, 100), BLACK) << "outer outline";
    EXPECT_EQ(pix(103, 150), BLACK) << "inner outline";
    int red = 0;
    for (int x = 150; x < 158; ++x) red += pix(x, 101) == RED;
    EXPECT_EQ(red, 4) << "the band between, red in the interleave pattern";
    EXPECT_EQ(pix(150, 150), CYAN) << "body";
    EXPECT_EQ(pix(120, 4 + 100), BLUE) << "title bar";
    EXPECT_EQ(pix(296, 119), BLUE);
    EXPECT_EQ(pix(297, 119), BLACK) << "inner outline beside it";
    EXPECT_EQ(pix(103, 103), BLACK) << "close box frame";
    int white = 0;
    for (int x = 185; x < 230; ++x)
        for (int y = 109; y < 117; ++y) white += pix(x, y) == WHITE;
    EXPECT_GT(white, 20) << "the title, centred at x + width/2 + 7";
}

// A program reads a window's state from its members: where it is, its
// size and title, and whether its background is held in memory.
TEST_F(TgwindowTest, ItsStateIsThereToRead) {
    Tgwindow w(100, 120, 200, 90, 0, CYAN, WHITE, BLUE, "Edit");
    EXPECT_EQ(w.x, 100);
    EXPECT_EQ(w.y, 120);
    EXPECT_EQ(w.width, 200);
    EXPECT_EQ(w.height, 90);
    EXPECT_STREQ(w.titletext, "Edit");
    EXPECT_EQ(w.back, nullptr) << "nothing held before show";
    w.show();
    EXPECT_NE(w.back, nullptr) << "the screen beneath, held";
    EXPECT_EQ(w.saveback(), 1);
    EXPECT_EQ(w.back, nullptr) << "moved out to its file";
    w.hide();
}

TEST_F(TgwindowTest, TheTitleLeavesTheWholeScreenAsViewportAndTheDestructorLeavesTheWindow) {
    setviewport(0, 0, 639, 479, 0);
    std::vector<std::uint8_t> shown;
    {
        Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
        w.show();
        shown = page();
    }
    viewporttype vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.top, 0);
    EXPECT_EQ(vp.right, 639);
    EXPECT_EQ(vp.bottom, 479);
    EXPECT_EQ(vp.clip, 1) << "clipping on";
    EXPECT_EQ(page(), shown) << "destroyed, the window stays on the screen";
    EXPECT_TRUE(files().empty());
}

TEST_F(TgwindowTest, EditWritesEditDotWAndHideRestoresFromIt) {
    scatter();
    const auto before = page();
    Tgwindow w(100, 120, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    w.show();
    EXPECT_NE(page(), before);
    ASSERT_EQ(w.saveback(), 1);
    const std::string bytes = file("Edit.w");
    EXPECT_EQ(bytes.size(), imagesize(100, 120, 300, 220));
    EXPECT_EQ(word_at(bytes, 0), 200);
    EXPECT_EQ(word_at(bytes, 2), 100);
    EXPECT_EQ(w.saveback(), 0) << "nothing left in memory to save";
    w.hide();
    EXPECT_EQ(page(), before);
    EXPECT_EQ(files(), std::vector<std::string>{"Edit.w"}) << "the file stays";
}

TEST_F(TgwindowTest, HideFromMemoryRestoresAndAWindowWithNoBackgroundStays) {
    scatter();
    const auto before = page();
    Tgwindow w(50, 60, 150, 80, 0, GREEN, BLACK, LIGHTGRAY, "Notes");
    w.show();
    w.hide();
    EXPECT_EQ(page(), before);

    w.paint();  // nothing kept, and no file
    const auto painted = page();
    w.hide();
    EXPECT_EQ(page(), painted);
    EXPECT_EQ(w.saveback(), 0);
    EXPECT_TRUE(files().empty());
}

// Moved or resized through its members and shown again, a window first
// gives the old place its screen back and keeps the new place's; shown
// again where it is, it only repaints. Hidden at the end, the screen is as
// it was before the first show.
TEST_F(TgwindowTest, ShownAgainAfterItsMembersChangeItKeepsTheNewPlace) {
    const struct {
        const char* what;
        int dx, dy, dw, dh;
    } cases[] = {
        {"the same place", 0, 0, 0, 0},
        {"moved", 140, 90, 0, 0},
        {"moved a little", 7, 3, 0, 0},
        {"resized", 0, 0, 60, -30},
        {"moved and resized", 200, 150, -40, 40},
    };
    auto restore = [this](const std::vector<std::uint8_t>& p) { std::copy(p.begin(), p.end(), m->vga.page(0)); };
    for (const auto& c : cases) {
        scatter();
        const auto before = page();
        Tgwindow w(50, 60, 150, 80, 0, GREEN, BLACK, LIGHTGRAY, "Notes");
        w.show();
        w.x = int16_t(w.x + c.dx), w.y = int16_t(w.y + c.dy);
        w.width = int16_t(w.width + c.dw), w.height = int16_t(w.height + c.dh);
        w.closebox.relocate(int16_t(w.x + 4), int16_t(w.y + 4));
        w.show();
        Tgwindow alone(w.x, w.y, w.width, w.height, 0, GREEN, BLACK, LIGHTGRAY, "Notes");
        const auto shown = page();
        restore(before);
        alone.paint();
        EXPECT_EQ(shown, page()) << c.what << ": the window alone at its new place";
        restore(shown);
        w.hide();
        EXPECT_EQ(page(), before) << c.what;
    }
}

TEST_F(TgwindowTest, ABackgroundTooLargeOrWithoutMemoryBeepsAndKeepsNothing) {
    Tgwindow big(10, 10, 600, 300, 0, CYAN, WHITE, BLUE, "Big");
    ASSERT_GT(imagesize(10, 10, 610, 310), 65536u) << "wraps to a small number in 16 bits";
    big.show();
    EXPECT_EQ(hand.out, "\a");
    EXPECT_EQ(pix(300, 200), CYAN) << "drawn all the same";
    EXPECT_EQ(big.saveback(), 0);

    hand.out.clear();
    void* hog = farmalloc(farcoreleft() - 1000);
    ASSERT_NE(hog, nullptr);
    Tgwindow w(100, 100, 200, 100, 0, GREEN, WHITE, BLUE, "Small");
    w.show();
    EXPECT_EQ(hand.out, "\a");
    EXPECT_EQ(w.saveback(), 0);
    farfree(hog);
}

TEST_F(TgwindowTest, TheFileNameIsTheTitleAndDotW) {
    const struct { const char* title; const char* name; } cases[] = {
        {"Edit", "Edit.w"},
        {"Background", "Background.w"},
        {"Fifteen_letters", "Fifteen_letters.w"},
        {"Sixteen_letters!", ""},
        {"x-y_z(2)~", "x-y_z(2)~.w"},
        {"My Win", ""},
        {"My.Win", ""},
        {"../evil", ""},
        {"a\\b", ""},
        {"c:d", ""},
        {"*", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(gwindow_file_name(c.title), c.name) << c.title;
}

TEST_F(TgwindowTest, TitlesOfNineToFifteenCharactersKeepFilesOfTheirOwn) {
    scatter();
    const auto before = page();
    Tgwindow a(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Document1");
    Tgwindow b(150, 150, 200, 100, 0, GREEN, WHITE, BLUE, "Document2");
    a.show();
    const auto under_b = page();
    b.show();
    ASSERT_EQ(a.saveback(), 1);
    ASSERT_EQ(b.saveback(), 1);
    EXPECT_EQ(files(), (std::vector<std::string>{"Document1.w", "Document2.w"}));
    b.hide();
    EXPECT_EQ(page(), under_b);
    a.hide();
    EXPECT_EQ(page(), before);
}

TEST_F(TgwindowTest, ATitleThatIsNoFileNameKeepsItsBackgroundInMemory) {
    scatter();
    const auto before = page();
    for (const char* title : {"../../evil", "My Win", "A title too long for a name"}) {
        SCOPED_TRACE(title);
        Tgwindow w(100, 100, 250, 60, 0, CYAN, WHITE, BLUE, title);
        w.show();
        EXPECT_EQ(w.saveback(), 0);
        EXPECT_EQ(w.loadback(), 0);
        EXPECT_TRUE(files().empty()) << "nothing written, anywhere";
        w.hide();
        EXPECT_EQ(page(), before) << "from memory";
    }
}

TEST_F(TgwindowTest, WindowsOfOneTitleShareTheFileAndAWrongSizedOneIsRefused) {
    scatter();
    const auto before = page();
    Tgwindow a(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Notes");
    Tgwindow b(300, 300, 100, 50, 0, CYAN, WHITE, BLUE, "Notes");
    a.show();
    ASSERT_EQ(a.saveback(), 1);
    EXPECT_EQ(b.loadback(), 0) << "the file holds a block of another size";
    b.paint();
    const auto painted = page();
    b.hide();
    EXPECT_EQ(page(), painted) << "nothing drawn from it";
    a.hide();
    b.hide();
    std::vector<std::uint8_t> expect = before;
    for (int y = 300; y <= 350; ++y)
        for (int x = 300; x <= 400; ++x) expect[y * 640 + x] = painted[y * 640 + x];
    EXPECT_EQ(page(), expect);
}

TEST_F(TgwindowTest, ASavebackThatFailsHalfWayKeepsTheOldFileAndTheBackground) {
    scatter();
    const auto before = page();
    Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    put_file("EDIT.W", std::string(5000, 'x'));
    w.show();
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int saved_ok = w.saveback();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(saved_ok, 0);
    EXPECT_EQ(file("EDIT.W"), std::string(5000, 'x'));
    EXPECT_EQ(files().size(), 1u);
    w.hide();
    EXPECT_EQ(page(), before) << "from memory, still held";
}

TEST_F(TgwindowTest, PointerAreasOfTitleCornerAndCloseBox) {
    Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    const struct { int x, y, title, corner, close; } cases[] = {
        {150, 104, 0, 0, 0}, {150, 105, 1, 0, 0}, {150, 118, 1, 0, 0}, {150, 119, 0, 0, 0},
        {120, 110, 1, 0, 0}, {119, 110, 0, 0, 0}, {295, 110, 1, 0, 0}, {296, 110, 0, 0, 0},
        {300, 200, 0, 1, 0}, {296, 196, 0, 1, 0}, {295, 200, 0, 0, 0}, {301, 200, 0, 0, 0},
        {104, 104, 0, 0, 1}, {118, 118, 0, 0, 1}, {119, 118, 0, 0, 0}, {103, 110, 0, 0, 0},
    };
    for (const auto& c : cases) {
        point(c.x, c.y);
        EXPECT_EQ(w.intitle(), c.title) << c.x << "," << c.y;
        EXPECT_EQ(w.incorner(), c.corner) << c.x << "," << c.y;
        EXPECT_EQ(w.inclose(), c.close) << c.x << "," << c.y;
    }
}


class Dragging : public TgwindowTest {
protected:
    void drag_title(Tgwindow& w, int from_x, int from_y, int to_x, int to_y) {
        point(from_x, from_y);
        m->mouse.host_buttons(1);
        for (int i = 1; i <= 4; ++i)
            move_later(20 * i, from_x + (to_x - from_x) * i / 4, from_y + (to_y - from_y) * i / 4);
        buttons_later(120, 0);
        w.move();
    }
};

TEST_F(Dragging, MoveFollowsThePointerAndRestoresTheOldPlace) {
    scatter();
    const auto before = page();
    Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    w.show();
    drag_title(w, 150, 110, 250, 160);
    EXPECT_EQ(w.getx(), 200);
    EXPECT_EQ(w.gety(), 150);
    EXPECT_EQ(pix(150, 120), before[120 * 640 + 150]) << "the old place restored";
    EXPECT_EQ(pix(250, 200), CYAN);
    point(105, 105);
    EXPECT_EQ(w.inclose(), 0);
    point(205, 155);
    EXPECT_EQ(w.inclose(), 1) << "the close box moved along";
    w.hide();
    EXPECT_EQ(page(), before);
}

TEST_F(Dragging, TheOutlineIsDottedWhiteInXorAndThePointerHiddenWhileItFollows) {
    Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    w.show();
    the_mouse.show();
    struct Seen {
        bool pointer = true;
        int lit = -1, under = -1;
    };
    // Half of the outline's bottom row lit (white on the black screen, two
    // pixels on and two off), and the window not yet moved.
    auto look = [&](Seen& seen, int row) {
        seen.pointer = m->mouse.pointer_visible();
        seen.lit = 0;
        for (int x = 220; x < 380; ++x) seen.lit += pix(x, row) == WHITE;
        seen.under = pix(150, 150);
    };
    Seen moving, sizing;
    point(150, 110);
    m->mouse.host_buttons(1);
    move_later(20, 250, 160);  // the outline at (200, 150)-(400, 250)
    later(60, [&] { look(moving, 250); });
    buttons_later(100, 0);
    w.move();
    EXPECT_FALSE(moving.pointer) << "hidden while the outline follows";
    EXPECT_EQ(moving.lit, 80);
    EXPECT_EQ(moving.under, CYAN) << "the window stays until the button is let go";
    EXPECT_TRUE(m->mouse.pointer_visible()) << "shown again at the end";

    point(400, 250);  // the window's corner
    m->mouse.host_buttons(1);
    move_later(20, 420, 300);  // the outline at (200, 150)-(420, 300)
    later(60, [&] { look(sizing, 300); });
    buttons_later(100, 0);
    w.resize();
    EXPECT_FALSE(sizing.pointer);
    EXPECT_EQ(sizing.lit, 80);
    EXPECT_TRUE(m->mouse.pointer_visible());
    EXPECT_EQ(w.getwidth(), 220);
    EXPECT_EQ(w.getheight(), 150);
}

TEST_F(Dragging, MoveKeepsTheWindowOnTheScreen) {
    const struct { int to_x, to_y, x, y; } cases[] = {
        {0, 300, 1, 300},       // beyond the left edge
        {300, 0, 250, 1},       // beyond the top
        {639, 300, 639 - 200 - 1, 300},  // beyond the right edge: one short
        {489, 479, 439, 479 - 100 - 1},  // right edge exactly on getmaxx stays
    };
    for (const auto& c : cases) {
        Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
        w.show();
        drag_title(w, 150, 110, c.to_x, c.to_y + 10);
        EXPECT_EQ(w.getx(), c.x) << c.to_x << "," << c.to_y;
        EXPECT_EQ(w.gety(), c.y) << c.to_x << "," << c.to_y;
        w.hide();
    }
}

TEST_F(Dragging, ResizeHoldsThePointerToTheSmallestSizeAndFreesItAfter) {
    Tgwindow w(100, 100, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    w.show();
    const int min_x = 100 + textwidth(const_cast<char*>("Edit")) + 30, min_y = 125;
    point(300, 200);
    m->mouse.host_buttons(1);
    std::vector<std::pair<int, int>> held;
    move_later(20, 0, 0);
    later(40, [&] { held.push_back({m->mouse.x(), m->mouse.y()}); });
    move_later(60, 10, 10);
    later(80, [&] { held.push_back({m->mouse.x(), m->mouse.y()}); });
    buttons_later(100, 0);
    w.resize();
    ASSERT_EQ(held.size(), 2u);
    for (const auto& p : held) {
        EXPECT_EQ(p.first, min_x);
        EXPECT_EQ(p.second, min_y);
    }
    EXPECT_EQ(w.getwidth(), min_x - 100);
    EXPECT_EQ(w.getheight(), 25);
    point(0, 0);
    EXPECT_EQ(m->mouse.x(), 0) << "the whole screen again";
    EXPECT_EQ(m->mouse.y(), 0);
    point(639, 479);
    EXPECT_EQ(m->mouse.x(), 639);
}

// On the 320-pixel-wide screen the mouse driver counts x twice over: the
// pointer is held to the same smallest size, and given the whole width of
// the screen back afterwards.
TEST_F(Dragging, ResizeOnTheNarrowScreenHoldsAndFreesThePointerInItsOwnPixels) {
    closegraph();
    Tgscreen().vga256();
    ASSERT_EQ(getmaxx(), 319);
    Tgwindow w(20, 20, 150, 100, 0, CYAN, WHITE, BLUE, "Edit");
    w.show();
    const int min_x = 20 + textwidth(const_cast<char*>("Edit")) + 30, min_y = 45;
    point(2 * 170, 120);
    m->mouse.host_buttons(1);
    std::vector<std::pair<int, int>> held;
    move_later(20, 0, 0);
    later(40, [&] { held.push_back({m->mouse.x(), m->mouse.y()}); });
    buttons_later(60, 0);
    w.resize();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].first / 2, min_x) << "driver x " << held[0].first;
    EXPECT_EQ(held[0].second, min_y);
    EXPECT_EQ(w.getwidth(), min_x - 20);
    EXPECT_EQ(w.getheight(), 25);
    point(639, 199);
    EXPECT_EQ(the_mouse.getx(), 319) << "the whole width again";
    point(0, 0);
    EXPECT_EQ(the_mouse.getx(), 0);
}

TEST_F(Dragging, ResizeRefusesSizesWhoseBackgroundCouldNotBeKept) {
    scatter();
    const auto before = page();
    Tgwindow w(20, 20, 200, 100, 0, CYAN, WHITE, BLUE, "Edit");
    w.show();
    point(220, 120);
    m->mouse.host_buttons(1);
    move_later(20, 300, 150);   // fine: 281x131
    move_later(40, 639, 479);   // a background far above 32767 bytes
    buttons_later(60, 0);
    w.resize();
    EXPECT_EQ(w.getwidth(), 280);
    EXPECT_EQ(w.getheight(), 130);
    w.hide();
    EXPECT_EQ(page(), before);
}

}  // namespace
