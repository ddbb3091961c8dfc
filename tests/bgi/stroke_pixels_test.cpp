// Stroked text lights exactly the pixels it always has, over a table of
// fonts, sizes (the fonts' own, its multiples, rounded ones and user sizes),
// directions, justifications, places (wholly inside, across the clip's
// edges, in a viewport) and every character: each case's page against a
// fingerprint kept in data/stroke_pixels.txt. Every row drawn is marked.
//
// BRIX_WRITE_STROKE_PIXELS=FILE writes the fingerprints of this build instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bgi/graphics.h"
#include "page_fingerprint.h"
#include "pc/machine.h"

namespace {

struct Case {
    int font = 0, size = 0, direction = 0, horiz = 0, vert = 0, x = 0, y = 0;
    int mult_x = 0, div_x = 0, mult_y = 0, div_y = 0;  // size USER_CHAR_SIZE
    bool viewport = false;
    std::string text;

    std::string describe() const {
        std::ostringstream s;
        s << "font " << font << " size " << size << " dir " << direction << " justify " << horiz << "/" << vert
          << " at " << x << "," << y << (viewport ? " in a viewport" : "");
        if (size == USER_CHAR_SIZE) s << " user " << mult_x << "/" << div_x << " " << mult_y << "/" << div_y;
        return s.str();
    }
};

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    bgi_test::Numbers n(41);
    const int sizes[] = {4, 7, 10, 1, 2, 3, 5, 6, 8, 9, USER_CHAR_SIZE};
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font)
        for (int size : sizes)
            for (int direction : {HORIZ_DIR, VERT_DIR})
                for (int chunk = 0; chunk < 224; chunk += 28) {
                    Case c;
                    c.font = font, c.size = size, c.direction = direction;
                    c.horiz = n.below(3), c.vert = n.below(3), c.x = n.between(0, 639), c.y = n.between(0, 479);
                    if (n.below(3) == 0) c.x = n.between(-60, 700), c.y = n.between(-60, 540);  // across the edges
                    c.viewport = n.below(4) == 0;
                    if (size == USER_CHAR_SIZE) {
                        c.mult_x = n.between(1, 4), c.div_x = n.below(2) ? 1 : n.between(1, 3);
                        c.mult_y = n.between(1, 4), c.div_y = n.below(2) ? 1 : n.between(1, 3);
                    }
                    for (int ch = 32 + chunk; ch < 32 + chunk + 28 && ch < 256; ++ch) c.text += char(ch);
                    cases.push_back(c);
                }
    return cases;
}

class StrokePixels : public ::testing::Test {
protected:
    StrokePixels() {
        int driver = VGA, mode = VGAHI;
        initgraph(&driver, &mode, "");
    }
    ~StrokePixels() override { closegraph(); }

    std::uint64_t draw(const Case& c) {
        graphdefaults();
        cleardevice();
        if (c.viewport) setviewport(90, 60, 470, 330, 1);
        settextstyle(c.font, c.direction, c.size);
        if (c.size == USER_CHAR_SIZE) setusercharsize(c.mult_x, c.div_x, c.mult_y, c.div_y);
        settextjustify(c.horiz, c.vert);
        setcolor(14);
        seen_ = m.vga.marks(0).look();
        outtextxy(c.x, c.y, c.text.c_str());
        bgi_test::Fingerprint f;
        f.add_page(m.vga);
        return f.value();
    }

    pc::Machine m{pc::Config{}};
    pc::PageMarks::Seen seen_;
};

TEST_F(StrokePixels, EveryCaseLightsThePixelsItAlwaysHas) {
    const std::vector<Case> cases = all_cases();
    const auto draw_case = [this](const Case& c) { return draw(c); };
    if (const char* out = std::getenv("BRIX_WRITE_STROKE_PIXELS")) {
        bgi_test::write_fingerprints(cases, out, draw_case);
        GTEST_SKIP() << "wrote " << cases.size() << " fingerprints to " << out;
    }
    bgi_test::check_fingerprints(cases, "stroke_pixels.txt", draw_case, [this] { return bgi_test::unmarked_row(m.vga, seen_); });
}

}  // namespace
