// The stroked fonts: their measures at every size and direction, where
// justification puts them, user sizes, user fonts from files, and a
// snapshot of each linked font.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bgi/stroke_font.h"
#include "bgi_fixture.h"
#include "host/render/png.h"

namespace {

const char* kSample = "Hg";

class StrokeText : public Graphics {
protected:
    void draw(int x, int y, const char* text, int color = 15) {
        setcolor(color);
        outtextxy(x, y, text);
    }
    static bool inside(const Box& ink, const Box& box) {
        return ink.left >= box.left && ink.right <= box.right && ink.top >= box.top && ink.bottom <= box.bottom;
    }
};

TEST_F(StrokeText, EveryLinkedFontLoads) {
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font) {
        settextstyle(font, HORIZ_DIR, 4);
        EXPECT_EQ(graphresult(), grOk) << "font " << font;
        textsettingstype ts;
        gettextsettings(&ts);
        EXPECT_EQ(ts.font, font);
        EXPECT_GT(textwidth("W"), textwidth("i")) << "font " << font << " is proportional";
    }
}

// At each size 1-10 and in both directions the ink stays within the box
// that textwidth and textheight give, and fills most of its height; the
// measures grow with the size.
TEST_F(StrokeText, MeasuresHoldTheInkAtEverySizeAndDirection) {
    for (int font : {TRIPLEX_FONT, SMALL_FONT, GOTHIC_FONT, SCRIPT_FONT}) {
        int last_w = 0, last_h = 0;
        for (int size = 1; size <= 10; ++size) {
            for (int dir : {HORIZ_DIR, VERT_DIR}) {
                cleardevice();
                settextstyle(font, dir, size);
                settextjustify(LEFT_TEXT, TOP_TEXT);
                int w = textwidth(kSample), h = textheight(kSample);
                draw(20, 20, kSample);
                Box ink = extent();
                // Vertical text turns the box a quarter to the left, its
                // top end at y. The end of the last advance lies one pixel
                // past the box, and may be reached.
                Box box = dir == HORIZ_DIR ? Box{20, 20, 20 + w, 20 + h - 1} : Box{20, 19, 20 + h - 1, 20 + w - 1};
                EXPECT_TRUE(inside(ink, box)) << "font " << font << " size " << size << " dir " << dir << ": ink "
                                              << ink << " box " << box;
                int ink_h = dir == HORIZ_DIR ? ink.bottom - ink.top + 1 : ink.right - ink.left + 1;
                EXPECT_GE(ink_h * 10, h * 8) << "font " << font << " size " << size << " dir " << dir;
                if (dir == HORIZ_DIR) {
                    EXPECT_GT(w, last_w) << "font " << font << " size " << size;
                    EXPECT_GT(h, last_h) << "font " << font << " size " << size;
                    last_w = w, last_h = h;
                }
            }
        }
    }
}

TEST_F(StrokeText, SizeFourIsTheFontsOwnSizeAndTheOthersScaleFromIt) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    int w4 = textwidth("WWWWWW"), h4 = textheight("W");
    struct Case { int size, mult, div; } cases[] = {{1, 1, 3}, {2, 2, 3}, {3, 3, 4}, {5, 4, 3}, {6, 5, 3}, {7, 2, 1}, {8, 5, 2}, {9, 3, 1}, {10, 4, 1}};
    for (const Case& c : cases) {
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, c.size);
        EXPECT_NEAR(textwidth("WWWWWW"), w4 * c.mult / c.div, 1) << "size " << c.size;
        EXPECT_NEAR(textheight("W") - 1, (h4 - 1) * c.mult / c.div, 1) << "size " << c.size;
    }
    settextstyle(TRIPLEX_FONT, VERT_DIR, 7);
    EXPECT_NEAR(textwidth("WWWWWW"), w4 * 2, 1) << "the measures do not turn with the text";
}

TEST_F(StrokeText, JustificationPutsTheBoxAtThePoint) {
    const int x = 320, y = 240;
    for (int dir : {HORIZ_DIR, VERT_DIR}) {
        settextstyle(SANS_SERIF_FONT, dir, 3);
        int w = textwidth("Justify"), h = textheight("Justify");
        int across = dir == HORIZ_DIR ? h : w, along = dir == HORIZ_DIR ? w : h;
        for (int hz : {LEFT_TEXT, CENTER_TEXT, RIGHT_TEXT})
            for (int vt : {BOTTOM_TEXT, CENTER_TEXT, TOP_TEXT}) {
                cleardevice();
                settextjustify(hz, vt);
                draw(x, y, "Justify");
                int left = hz == LEFT_TEXT ? x : hz == CENTER_TEXT ? x - along / 2 : x - along + 1;
                int top = vt == TOP_TEXT ? y : vt == CENTER_TEXT ? y - across / 2 : y - across + 1;
                Box box{left, top, left + along, top + across};
                Box ink = extent();
                EXPECT_TRUE(inside(ink, box)) << "dir " << dir << " justify " << hz << "," << vt << ": ink " << ink
                                              << " box " << box;
                EXPECT_GE(ink.right - ink.left + 1, (along - 1) * 8 / 10) << "dir " << dir << " justify " << hz << "," << vt;
            }
    }
}

TEST_F(StrokeText, UserSizeScalesEachAxisAtSizeZero) {
    settextstyle(COMPLEX_FONT, HORIZ_DIR, 4);
    int w = textwidth("Scale"), h = textheight("Scale");
    setusercharsize(3, 1, 1, 2);
    EXPECT_EQ(textwidth("Scale"), w) << "the user size waits for USER_CHAR_SIZE";
    settextstyle(COMPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    EXPECT_NEAR(textwidth("Scale"), 3 * w, 1);
    EXPECT_NEAR(textheight("Scale") - 1, (h - 1) / 2, 1);
    textsettingstype ts;
    gettextsettings(&ts);
    EXPECT_EQ(ts.charsize, USER_CHAR_SIZE);
    setusercharsize(0, 1, 1, 1);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_NEAR(textwidth("Scale"), 3 * w, 1) << "a bad ratio changes nothing";
}

TEST_F(StrokeText, OuttextMovesTheCurrentPositionByTheWidth) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    moveto(10, 50);
    outtext("abc");
    EXPECT_EQ(getx(), 10 + textwidth("abc"));
}

TEST_F(StrokeText, TextIsClippedToTheViewport) {
    setviewport(100, 100, 160, 130, 1);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 6);
    draw(-20, -10, "WWWW");
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    Box ink = extent();
    EXPECT_TRUE(inside(ink, Box{100, 100, 160, 130})) << ink;
    EXPECT_GT(count(15), 20);
}

// A snapshot of each linked font: the sample line must look as it did when
// the snapshot was taken (BRIX_UPDATE_SNAPSHOTS=1 takes them afresh).
TEST_F(StrokeText, SnapshotOfEachFont) {
    const std::string dir = std::string(BRIX_TEST_SOURCE_DIR) + "/snapshots";
    const bool update = std::getenv("BRIX_UPDATE_SNAPSHOTS") != nullptr;
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font) {
        cleardevice();
        settextstyle(font, HORIZ_DIR, 3);
        draw(4, 4, "The quick brown fox: 0123456789 &?!");
        settextstyle(font, HORIZ_DIR, 1);
        draw(4, 44, "Jumps over the lazy dog, (size 1) %$#@");
        host::Image img;
        img.resize(640, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 640; ++x) img.pixels[std::size_t(y) * 640 + x] = pix(x, y) ? 0xFFFFFF : 0;
        std::string path = dir + "/font_" + std::to_string(font) + ".png", error;
        if (update) {
            ASSERT_TRUE(host::write_png(path, img, error)) << error;
            continue;
        }
        host::Image want;
        ASSERT_TRUE(host::read_png(path, want, error)) << error;
        EXPECT_EQ(want.pixels, img.pixels) << "font " << font << " differs from " << path;
    }
}

class UserFont : public StrokeText {
protected:
    UserFont() {
        dir = std::filesystem::path(::testing::TempDir()) / ("userfont_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~UserFont() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }
    std::filesystem::path dir;
};

TEST_F(UserFont, AFontFileOfTheStrokedFormIsDrawn) {
    pc::Config config;
    config.data_dir = dir.string();
    // Space, then '!' as a box of four strokes.
    write("BOX.JHF", "12345  1JZ\n12345  6JZLFXFX[L[LF\n");
    {
        pc::Machine own(config);
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
        int font = installuserfont("box.jhf");
        EXPECT_GT(font, BOLD_FONT);
        EXPECT_EQ(installuserfont("BOX.JHF"), font) << "the same name, the same font";
        settextstyle(font, HORIZ_DIR, 4);
        EXPECT_EQ(graphresult(), grOk);
        EXPECT_EQ(textwidth("!!"), 32);
        setcolor(15);
        outtextxy(100, 100, "!");
        EXPECT_EQ(own.vga.page(0)[100 * 640 + 102], 15) << "the box's top left corner";
        closegraph();
    }
}

TEST_F(UserFont, MissingOrBadFilesKeepTheBitmapFont) {
    write("BAD.JHF", "not a font\n");
    pc::Config config;
    config.data_dir = dir.string();
    pc::Machine own(config);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    struct Case { const char* name; int error; } cases[] = {{"NONE.JHF", grFontNotFound}, {"BAD.JHF", grInvalidFont}, {"../x.jhf", grFontNotFound}};
    for (const Case& c : cases) {
        int font = installuserfont(c.name);
        graphresult();
        settextstyle(font, HORIZ_DIR, 4);
        EXPECT_EQ(graphresult(), c.error) << c.name;
        textsettingstype ts;
        gettextsettings(&ts);
        EXPECT_EQ(ts.font, DEFAULT_FONT) << c.name;
        EXPECT_EQ(textheight("x"), 8 * 4) << c.name;
    }
    settextstyle(99, HORIZ_DIR, 1);
    EXPECT_EQ(graphresult(), grInvalidFontNum);
    closegraph();
}

// The reader of font files, on the bytes alone.
std::optional<bgi::StrokeFont> parse(const std::string& s) {
    return bgi::parse_stroke_font(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(StrokeFontReader, ReadsRecordsThatWrapAndMeasuresTheFont) {
    // 'A' (glyph 33 here) wraps onto a second line.
    std::string text = "    1  1JZ\n";
    for (int c = 33; c < 'A'; ++c) text += "    1  1JZ\n";
    text += "    2  4JZRFK[\n R\n";  // pen up at the end, on the next line
    auto f = parse(text);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->glyphs.size(), std::size_t('A' - 32 + 1));
    const bgi::StrokeGlyph* a = f->glyph('A');
    ASSERT_EQ(a->points.size(), 2u);
    EXPECT_EQ(a->advance(), 16);
    EXPECT_EQ(a->points[0].y, -12);
    EXPECT_TRUE(a->points[0].pen_up);
    EXPECT_FALSE(a->points[1].pen_up);
    EXPECT_EQ(f->glyph(200), f->glyph(' ')) << "characters the font lacks take the space";
}

TEST(StrokeFontReader, RefusesWhatIsNotAFont) {
    std::string too_many;
    for (int i = 0; i < 225; ++i) too_many += "    1  1JZ\n";
    const std::string cases[] = {
        "",
        "\n\n  \n",
        "hello world\n",
        "    1  3JZRF",          // cut short at the end of the bytes
        "    1  0JZ\n",          // no bounds
        "    1  2JZR\x01\n",     // a control character for a coordinate
        "    1 -2JZRF\n",
        std::string("    1  2JZR\0F", 13),
        too_many,
    };
    for (const std::string& c : cases) EXPECT_FALSE(parse(c)) << "'" << c << "'";
    EXPECT_FALSE(bgi::parse_stroke_font(nullptr, 0));
}

}  // namespace
