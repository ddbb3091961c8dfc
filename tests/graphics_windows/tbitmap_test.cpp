// Tbitmap: capture, files, the write modes, hide and move, clicks, and what
// load does with files and memory it cannot use.
#include "graphics/tbitmap.h"

#include <sys/resource.h>

#include <csignal>

#include "runtime/farheap.h"
#include "windows_fixture.h"

namespace {

using TbitmapTest = WindowsTest;

// A 20x20 block is saved, loaded into a second object under a lower-case name, saved again and
// drawn. Equal bytes and equal pixels together show that neither the file nor the picture loses
// anything on the way.
TEST_F(TbitmapTest, CaptureSaveAndLoadKeepTheBlockExactly) {
    scatter();
    Tbitmap b;
    b.init(0, 0);
    ASSERT_EQ(b.capture(10, 10, 29, 29), 1);
    // The corners given to capture() are inclusive, so columns 10 to 29 are 20 pixels, while
    // getw() answers the last column's index, 19.
    EXPECT_EQ(b.getw(), 19);
    EXPECT_EQ(b.geth(), 19);
    b.save("PIC.BMP");
    const std::string bytes = file("PIC.BMP");
    // A row of 20 pixels takes 3 bytes in each of 4 planes, so 20 rows make 240 bytes. The other 6
    // include the two size words.
    ASSERT_EQ(bytes.size(), 246u);
    // Two little-endian words, 19 and 19. The explicit length 4 is needed because the text holds
    // zero bytes.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x13\x00\x13\x00", 4));

    Tbitmap back;
    back.init(300, 200);
    back.load("pic.bmp");
    EXPECT_EQ(back.getw(), 19);
    back.save("AGAIN.BMP");
    EXPECT_EQ(file("AGAIN.BMP"), bytes);
    back.show();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(pix(300 + x, 200 + y), pix(10 + x, 10 + y)) << x << "," << y;
}

TEST_F(TbitmapTest, EachWriteModeCombinesImageAndScreen) {
    setfillstyle(SOLID_FILL, 0b1010);
    bar(0, 0, 9, 9);
    Tbitmap b;
    b.init(100, 100);
    ASSERT_EQ(b.capture(0, 0, 9, 9), 1);
    // The image is 1010 and the screen 0110, so each of the four bit pairings occurs once and the
    // five modes give five different results: copy 1010, xor 1100, or 1110, and 0010, not 0101.
    const struct { void (Tbitmap::*op)(); int result; } modes[] = {
        {&Tbitmap::show, 0b1010},    {&Tbitmap::showxor, 0b1010 ^ 0b0110}, {&Tbitmap::showor, 0b1110},
        {&Tbitmap::showand, 0b0010}, {&Tbitmap::shownot, 0b0101},
    };
    for (const auto& mode : modes) {
        // The ground is painted anew for each mode, otherwise a mode would combine with what the
        // one before it left.
        setfillstyle(SOLID_FILL, 0b0110);
        bar(100, 100, 109, 109);
        (b.*mode.op)();
        EXPECT_EQ(b.shown(), 1);
        EXPECT_EQ(pix(100, 100), mode.result);
        EXPECT_EQ(pix(109, 109), mode.result);
        EXPECT_EQ(pix(110, 110), 0) << "nothing outside the image";
    }
}

TEST_F(TbitmapTest, HideAfterShowxorRestoresAndASecondHideDoesNothing) {
    scatter();
    Tbitmap b;
    b.init(200, 150);
    // This block is 40x20, so at (200, 150) it reaches to (239, 169), the far corner looked at
    // below.
    ASSERT_EQ(b.capture(10, 10, 49, 29), 1);
    const auto before = page();
    b.showxor();
    EXPECT_NE(page(), before);
    b.hide();
    EXPECT_EQ(b.shown(), 0);
    EXPECT_EQ(page(), before);
    // hide() XORs the image, so a second one that took no notice of shown() would draw it again
    // instead of leaving the page alone.
    b.hide();
    EXPECT_EQ(page(), before);

    b.show();  // copied, then XORed away: black
    b.hide();
    EXPECT_EQ(pix(200, 150), 0);
    EXPECT_EQ(pix(239, 169), 0);
}

TEST_F(TbitmapTest, MoveRestoresTheOldPlaceAfterShowxor) {
    scatter();
    Tbitmap b;
    b.init(200, 150);
    ASSERT_EQ(b.capture(10, 10, 29, 29), 1);
    const auto before = page();
    b.showxor();
    b.move(400, 300);
    EXPECT_EQ(b.xpos(), 400);
    EXPECT_EQ(b.ypos(), 300);
    // page() holds one byte a pixel and 640 a row, so the 20x20 area the bitmap left is compared
    // at y * 640 + x.
    for (int y = 150; y < 170; ++y)
        for (int x = 200; x < 220; ++x) ASSERT_EQ(pix(x, y), before[y * 640 + x]);
    EXPECT_EQ(pix(400, 300), pix(10, 10));
    b.setpos(5, 5);
    EXPECT_EQ(pix(400, 300), pix(10, 10)) << "setpos draws nothing";
}

TEST_F(TbitmapTest, InsideIsStrict) {
    Tbitmap b;
    b.init(100, 50);
    ASSERT_EQ(b.capture(0, 0, 19, 9), 1);
    // The image covers x 100 to 119 and y 50 to 59. Its border pixels count as outside, which
    // leaves 101 to 118 and 51 to 58.
    const struct { int x, y, in; } cases[] = {
        {100, 55, 0}, {110, 50, 0}, {101, 51, 1}, {118, 58, 1}, {119, 55, 0}, {110, 59, 0},
    };
    for (const auto& c : cases) {
        point(c.x, c.y);
        EXPECT_EQ(b.inside(), c.in) << c.x << "," << c.y;
    }
}

TEST_F(TbitmapTest, TwoPressesWithinNineTicksMakeOneDoubleClick) {
    Tbitmap b;
    b.init(100, 100);
    ASSERT_EQ(b.capture(0, 0, 39, 39), 1);
    point(120, 120);
    run_for(1000);  // the series that init began has ended
    buttons_later(10, 1);
    buttons_later(60, 0);
    buttons_later(300, 1);  // about 5 ticks after the first press
    buttons_later(350, 0);
    int doubles = 0;
    // The loop polls until long after the second release, so the sum also shows that a double
    // click is reported on one call and not again on later ones.
    const pc::Nanos end = m->now() + ms(1500);
    while (m->now() < end) doubles += b.doubleclick();
    EXPECT_EQ(doubles, 1);
}

TEST_F(TbitmapTest, APressAfterMoreThanNineTicksStartsANewSeries) {
    Tbitmap b;
    b.init(100, 100);
    ASSERT_EQ(b.capture(0, 0, 39, 39), 1);
    point(120, 120);
    run_for(1000);
    // The windows below are measured from here, as are the button events. A series lasts nine
    // ticks, about 495 ms, so the one begun at 10 ms is over near 505 ms.
    const pc::Nanos start = m->now();
    buttons_later(10, 1);
    buttons_later(60, 0);
    buttons_later(700, 1);  // about 12 ticks later
    buttons_later(750, 0);
    // singleclick() over time: true after the first press, false once the
    // series has ended, true again (one press, not two) after the second.
    bool first = false, ended = true, second = false;
    while (m->now() < start + ms(1000)) {
        const double t = double(m->now() - start) / pc::kMillisecond;
        const bool single = b.singleclick();
        if (t > 100 && t < 400) first = first || single;
        // This window lies between the end of the first series and the press at 700 ms. One call
        // that still answers true clears the flag for good.
        if (t > 570 && t < 690) ended = ended && !single;
        if (t > 760 && t < 900) second = second || single;
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(second);
    // The second series is still running here, about 300 ms after its press, so it is the
    // pointer's place that makes poll() answer 0.
    point(10, 10);
    EXPECT_EQ(b.poll(), 0) << "outside";
}

TEST_F(TbitmapTest, FilesItCannotUseLeaveTheBitmapEmpty) {
    scatter();
    Tbitmap good;
    good.init(0, 0);
    ASSERT_EQ(good.capture(10, 10, 29, 29), 1);
    good.save("GOOD.BMP");
    const std::string block = file("GOOD.BMP");
    // The whole file has 246 bytes, so this one has a sound header but lacks its last 46 bytes.
    put_file("SHORT.BMP", block.substr(0, 200));
    std::string lying = block;
    // These are the low bytes of the two size words. A 40x40 block would need 5 bytes x 4 planes x
    // 40 rows, 800 bytes of pixels, far more than the file has.
    lying[0] = 39, lying[2] = 39;  // says 40x40, holds 20x20
    put_file("LYING.BMP", lying);
    put_file("TINY.BMP", "\x13");

    for (const char* name : {"MISSING.BMP", "SHORT.BMP", "LYING.BMP", "TINY.BMP", "../GOOD.BMP"}) {
        Tbitmap b;
        b.init(300, 300);
        // The bitmap holds a picture before the load, so a load that fails must also drop the old
        // one, or show() would still draw it.
        b.capture(0, 0, 9, 9);
        b.load(name);
        const auto before = page();
        b.show();
        b.showxor();
        EXPECT_EQ(page(), before) << name << ": nothing to show";
        EXPECT_EQ(b.shown(), 0) << name;
        b.save("OUT.BMP");
        EXPECT_TRUE(file("OUT.BMP").empty()) << name << ": nothing to save";
    }
}

TEST_F(TbitmapTest, NoMemoryLeavesTheBitmapEmpty) {
    scatter();
    Tbitmap good;
    good.init(0, 0);
    ASSERT_EQ(good.capture(10, 10, 29, 29), 1);
    good.save("GOOD.BMP");
    // The full screen needs 80 bytes x 4 planes x 480 rows, 153600 bytes, where 16 bits reach only
    // 65535.
    EXPECT_EQ(good.capture(0, 0, 639, 479), 0) << "a block longer than its 16-bit size can say";
    good.capture(10, 10, 29, 29);
    // About 200 bytes stay free, too few for the 246 of a 20x20 block, so both capture() and
    // load() fail for want of memory.
    void* hog = farmalloc(farcoreleft() - 200);
    ASSERT_NE(hog, nullptr);
    Tbitmap b;
    b.init(300, 300);
    EXPECT_EQ(b.capture(0, 0, 19, 19), 0);
    b.load("GOOD.BMP");
    const auto before = page();
    b.showxor();
    EXPECT_EQ(page(), before);
    farfree(hog);
    // The same object loads the same file once the memory is back, so the earlier failures have
    // left it usable.
    b.load("GOOD.BMP");
    b.showxor();
    EXPECT_NE(page(), before);
}

TEST_F(TbitmapTest, ASaveThatFailsHalfWayLeavesTheOldFile) {
    scatter();
    Tbitmap b;
    b.init(0, 0);
    ASSERT_EQ(b.capture(0, 0, 19, 19), 1);
    b.save("PIC.BMP");
    const std::string old = file("PIC.BMP");
    // Another part of the screen is captured, so that the new file would differ from the old one
    // if it got through.
    ASSERT_EQ(b.capture(40, 40, 59, 59), 1);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, which is what allows the old limit to be
    // set again below.
    small.rlim_cur = 100;  // the disk fills up after 100 bytes
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    b.save("PIC.BMP");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(file("PIC.BMP"), old);
    // One file in the directory means that the failed save has left no partial file beside the old
    // one.
    EXPECT_EQ(files().size(), 1u);
}

}  // namespace
