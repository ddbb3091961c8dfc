// Circles, arcs, ellipses, pie slices, sectors and filled ellipses light
// exactly the pixels they always have, over a table of radii, angles,
// aspect ratios, modes, viewports and clipping, thicknesses, line styles,
// write modes and fill patterns: each case's page (and the arc's ends)
// against a fingerprint kept in data/arc_pixels.txt. Every row a figure
// writes is marked for the display.
//
// BRIX_WRITE_ARC_PIXELS=FILE writes the fingerprints of this build instead.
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

enum Kind { kCircle, kArc, kEllipse, kPieslice, kSector, kFillellipse };
const char* const kKindNames[] = {"circle", "arc", "ellipse", "pieslice", "sector", "fillellipse"};

struct Case {
    Kind kind;
    int x, y, st, en, rx, ry;
    int mode = VGAHI;
    bool viewport = false, clip = true;
    int thickness = NORM_WIDTH, linestyle = SOLID_LINE, writemode = COPY_PUT;
    int fill = SOLID_FILL, colour = WHITE, fill_colour = LIGHTRED;
    int xasp = 0, yasp = 0;  // 0: the mode's own

    std::string describe() const {
        std::ostringstream s;
        s << kKindNames[kind] << "(" << x << ", " << y << ", " << st << ", " << en << ", " << rx << ", " << ry
          << ") mode " << mode << (viewport ? clip ? " in a clipping viewport" : " in a viewport unclipped" : "")
          << " thickness " << thickness << " style " << linestyle << " write " << writemode << " fill " << fill
          << " colours " << colour << "/" << fill_colour;
        if (xasp) s << " aspect " << xasp << ":" << yasp;
        return s.str();
    }
};

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    const int angles[][2] = {{0, 360},   {30, 300},  {0, 0},     {45, 45},   {90, 270},  {300, 30},  {-30, 30},
                             {0, 720},   {360, 0},   {89, 91},   {179, 181}, {269, 271}, {359, 1},   {0, 90},
                             {90, 180},  {180, 270}, {270, 360}, {10, 370},  {-400, -100}, {450, 100}, {45, 135},
                             {135, 225}, {225, 315}, {315, 405}, {1, 359},   {0, 1},     {60, 61}};
    const int radii[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 7}, {100, 100}, {100, 60}, {60, 100},
                            {1, 40}, {40, 1}, {0, 25}, {25, 0}, {2, 9}, {150, 149}};
    for (Kind k : {kArc, kEllipse, kPieslice, kSector})
        for (const auto& a : angles)
            for (const auto& r : radii) {
                if ((k == kArc || k == kPieslice) && r[0] != r[1]) continue;
                cases.push_back({k, 320, 240, a[0], a[1], r[0], r[1]});
            }
    for (int mode : {VGAHI, VGAMED, VGALO})
        for (int thickness : {NORM_WIDTH, THICK_WIDTH})
            for (int r : {0, 1, 2, 3, 4, 5, 10, 37, 99, 100, 101, 239, 240, 241, 500}) {
                Case c{kCircle, 320, mode == VGALO ? 100 : 175, 0, 360, r, r};
                c.mode = mode, c.thickness = thickness;
                cases.push_back(c);
            }
    for (int r : {0, 5, 100}) {
        Case c{kFillellipse, 320, 240, 0, 360, r, r * 3 / 5};
        cases.push_back(c);
    }
    bgi_test::Numbers n(29);
    const int big[] = {0, 1, 2, 5, 17, 64, 100, 180, 320, 700, 32767, 40000, -3};
    for (int i = 0; i < 700; ++i) {
        Case c{Kind(n.below(6)), n.between(-120, 760), n.between(-120, 600), n.between(-720, 720),
               n.between(-720, 720), 0, 0};
        const bool huge = n.below(20) == 0;
        c.rx = huge ? big[n.below(13)] : n.between(0, 260);
        c.ry = huge ? big[n.below(13)] : n.below(4) == 0 ? c.rx : n.between(0, 260);
        if (c.kind == kPieslice || c.kind == kSector || c.kind == kFillellipse) {
            // Filled figures of the largest radii cost seconds: smaller ones.
            c.rx = std::min(c.rx, 1000);
            c.ry = std::min(c.ry, 1000);
        }
        c.mode = (const int[]){VGAHI, VGAMED, VGALO}[n.below(3)];
        c.viewport = n.below(3) == 0;
        c.clip = n.below(2) == 0;
        c.thickness = n.below(3) == 0 ? THICK_WIDTH : NORM_WIDTH;
        c.linestyle = n.below(4);
        c.writemode = n.below(4) == 0 ? XOR_PUT : COPY_PUT;
        c.fill = n.below(13);
        c.colour = n.between(1, 15);
        c.fill_colour = n.below(16);
        if (n.below(5) == 0) c.xasp = n.between(1, 20000), c.yasp = n.between(1, 20000);
        cases.push_back(c);
    }
    return cases;
}

class ArcPixels : public ::testing::Test {
protected:
    ~ArcPixels() override { closegraph(); }

    // Draws the case on a cleared page of its mode; its fingerprint.
    std::uint64_t draw(const Case& c) {
        if (c.mode != mode_) {
            closegraph();
            int driver = VGA, mode = c.mode;
            initgraph(&driver, &mode, "");
            mode_ = c.mode;
        }
        graphdefaults();
        cleardevice();
        if (c.viewport) setviewport(110, 70, 430, 160, c.clip);
        setlinestyle(c.linestyle, 0x3C3C, c.thickness);
        setwritemode(c.writemode);
        const char user[8] = {0x11, 0x22, 0x44, char(0x88), 0x11, 0x22, 0x44, char(0x88)};
        if (c.fill == USER_FILL)
            setfillpattern(user, c.fill_colour);
        else
            setfillstyle(c.fill, c.fill_colour);
        setcolor(c.colour);
        if (c.xasp) setaspectratio(c.xasp, c.yasp);
        seen_ = m.vga.marks(0).look();
        switch (c.kind) {
            case kCircle: circle(c.x, c.y, c.rx); break;
            case kArc: arc(c.x, c.y, c.st, c.en, c.rx); break;
            case kEllipse: ellipse(c.x, c.y, c.st, c.en, c.rx, c.ry); break;
            case kPieslice: pieslice(c.x, c.y, c.st, c.en, c.rx); break;
            case kSector: sector(c.x, c.y, c.st, c.en, c.rx, c.ry); break;
            case kFillellipse: fillellipse(c.x, c.y, c.rx, c.ry); break;
        }
        arccoordstype ends{};
        getarccoords(&ends);
        bgi_test::Fingerprint f;
        f.add_page(m.vga);
        for (int v : {ends.x, ends.y, ends.xstart, ends.ystart, ends.xend, ends.yend}) f.add(std::uint32_t(v));
        return f.value();
    }

    pc::Machine m{pc::Config{}};
    int mode_ = -1;
    pc::PageMarks::Seen seen_;
};

TEST_F(ArcPixels, EveryFigureLightsThePixelsItAlwaysHas) {
    const std::vector<Case> cases = all_cases();
    const auto draw_case = [this](const Case& c) { return draw(c); };
    if (const char* out = std::getenv("BRIX_WRITE_ARC_PIXELS")) {
        bgi_test::write_fingerprints(cases, out, draw_case);
        GTEST_SKIP() << "wrote " << cases.size() << " fingerprints to " << out;
    }
    bgi_test::check_fingerprints(cases, "arc_pixels.txt", draw_case, [this] { return bgi_test::unmarked_row(m.vga, seen_); });
}

}  // namespace
