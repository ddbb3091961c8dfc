// Entering and leaving graphics, and what graphresult reports.
#include "bgi_fixture.h"
#include "runtime/dos.h"

namespace {

int bios_mode() {
    REGS r{};
    r.h.ah = 0x0F;
    int86(0x10, &r, &r);
    return r.h.al;
}

int vga256_detect() { return 0; }

TEST(Startup, EachVgaModeGivesItsSizeAndBiosMode) {
    struct Case { int mode, maxy, bios; } cases[] = {{VGALO, 199, 0x0E}, {VGAMED, 349, 0x10}, {VGAHI, 479, 0x12}};
    for (const Case& c : cases) {
        pc::Machine m{pc::Config{}};
        EXPECT_EQ(registerbgidriver(EGAVGA_driver), VGA);
        int driver = VGA, mode = c.mode;
        initgraph(&driver, &mode, "");
        EXPECT_EQ(graphresult(), grOk);
        EXPECT_EQ(getmaxx(), 639);
        EXPECT_EQ(getmaxy(), c.maxy);
        EXPECT_EQ(getmaxcolor(), 15);
        EXPECT_EQ(getgraphmode(), c.mode);
        EXPECT_EQ(bios_mode(), c.bios);
        EXPECT_GE(m.vga.mode().pages, 2);
        closegraph();
        EXPECT_EQ(bios_mode(), 3) << "closegraph gives back the text mode";
    }
}

TEST(Startup, Vga256UserDriverModeZero) {
    pc::Machine m{pc::Config{}};
    int driver = installuserdriver("VGA256", vga256_detect);
    EXPECT_GE(driver, 0);
    EXPECT_EQ(registerbgidriver(VGA256_driver), driver);
    EXPECT_EQ(installuserdriver("vga256", nullptr), driver) << "one entry per name";
    int mode = 0;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(getmaxx(), 319);
    EXPECT_EQ(getmaxy(), 199);
    EXPECT_EQ(getmaxcolor(), 255);
    EXPECT_EQ(bios_mode(), 0x13);
    EXPECT_STREQ(getdrivername(), "VGA256");
    closegraph();
}

int vga256_answer = grError;
int vga256_maybe() { return vga256_answer; }

TEST(Startup, DetectAsksUserDriversThenFindsVgaHigh) {
    pc::Machine m{pc::Config{}};
    int vga256 = installuserdriver("VGA256", vga256_maybe);
    vga256_answer = grError;  // "not here"
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
    vga256_answer = 0;
    driver = DETECT;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(driver, vga256);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(getmaxx(), 319);
    closegraph();
    installuserdriver("VGA256", vga256_detect);
}

TEST(Startup, ErrorsAreReportedOnceAndLeaveTextAlone) {
    pc::Machine m{pc::Config{}};
    struct Case { int driver, mode, error; } cases[] = {
        {VGA, 3, grInvalidMode}, {VGA, -1, grInvalidMode}, {77, 0, grInvalidDriver}, {CGA, 0, grInvalidDriver}};
    for (const Case& c : cases) {
        int driver = c.driver, mode = c.mode;
        initgraph(&driver, &mode, "");
        EXPECT_EQ(driver, c.error);
        EXPECT_EQ(graphresult(), c.error);
        EXPECT_EQ(graphresult(), grOk) << "graphresult clears the code";
        EXPECT_EQ(bios_mode(), 3);
        EXPECT_EQ(getmaxx(), 0);
    }
    EXPECT_STREQ(grapherrormsg(grNotDetected), "Graphics hardware not detected");
}

TEST(Startup, NoGraphicsAdapterFailsWithNotDetected) {
    pc::Config config;
    config.graphics_available = false;
    pc::Machine m{config};
    for (int asked : {int(VGA), int(DETECT)}) {
        int driver = asked, mode = VGAHI;
        initgraph(&driver, &mode, "");
        EXPECT_EQ(graphresult(), grNotDetected);
        EXPECT_EQ(driver, grNotDetected);
        EXPECT_EQ(bios_mode(), 3);
    }
    // Drawing without graphics is ignored, not a fault.
    bar(0, 0, 100, 100);
    putpixel(1, 1, 15);
    EXPECT_EQ(getpixel(1, 1), 0u);
}

TEST_F(Graphics, TextInterludeAndBack) {
    ASSERT_EQ(result, grOk);
    bar(0, 0, 10, 10);
    restorecrtmode();
    EXPECT_EQ(bios_mode(), 3);
    bar(0, 0, 10, 10);  // ignored in text mode
    setgraphmode(VGAHI);
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(bios_mode(), 0x12);
    EXPECT_EQ(pix(5, 5), 0) << "the mode set clears the screen";
    EXPECT_EQ(getcolor(), 15) << "and the settings start afresh";
    setgraphmode(7);
    EXPECT_EQ(graphresult(), grInvalidMode);
}

TEST_F(Graphics, DefaultsAfterInit) {
    ASSERT_EQ(result, grOk);
    viewporttype vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.top, 0);
    EXPECT_EQ(vp.right, 639);
    EXPECT_EQ(vp.bottom, 479);
    EXPECT_EQ(vp.clip, 1);
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, SOLID_LINE);
    EXPECT_EQ(ls.thickness, NORM_WIDTH);
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, SOLID_FILL);
    EXPECT_EQ(fs.color, 15);
    textsettingstype ts;
    gettextsettings(&ts);
    EXPECT_EQ(ts.font, DEFAULT_FONT);
    EXPECT_EQ(ts.direction, HORIZ_DIR);
    EXPECT_EQ(ts.charsize, 1);
    EXPECT_EQ(ts.horiz, LEFT_TEXT);
    EXPECT_EQ(ts.vert, TOP_TEXT);
    EXPECT_EQ(getbkcolor(), 0);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
}

TEST_F(Graphics, BadSettingsAreRefusedWithGrError) {
    setviewport(10, 10, 5, 20, 1);
    EXPECT_EQ(graphresult(), grError);
    setviewport(0, 0, 640, 479, 1);
    EXPECT_EQ(graphresult(), grError);
    setfillstyle(USER_FILL, 3);
    EXPECT_EQ(graphresult(), grError);
    setlinestyle(9, 0, NORM_WIDTH);
    EXPECT_EQ(graphresult(), grError);
    settextstyle(42, HORIZ_DIR, 2);
    EXPECT_EQ(graphresult(), grInvalidFontNum);
    textsettingstype ts;
    gettextsettings(&ts);
    EXPECT_EQ(ts.font, DEFAULT_FONT);
    EXPECT_EQ(ts.charsize, 2);
}

}  // namespace
