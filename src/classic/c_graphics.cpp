// The classic C interface of the graphics library: every call handed to
// the library's own, the classic structures being laid out as its.
#include <cstddef>
#include <cstdlib>

#include "bgi/graphics.h"
#include "classic/internal/c_names.h"

namespace {

// The tokens programs register: one for each driver and font that was on
// the classic disks. Only the EGAVGA driver and the fonts are here.
volatile int registered;
template <int N>
void token() { registered = N; }

}  // namespace

BRIX_C(void, EGAVGA_driver, ()) { token<1>(); }
BRIX_C(void, CGA_driver, ()) { token<2>(); }
BRIX_C(void, Herc_driver, ()) { token<3>(); }
BRIX_C(void, ATT_driver, ()) { token<4>(); }
BRIX_C(void, PC3270_driver, ()) { token<5>(); }
BRIX_C(void, IBM8514_driver, ()) { token<6>(); }
BRIX_C(void, triplex_font, ()) { token<7>(); }
BRIX_C(void, small_font, ()) { token<8>(); }
BRIX_C(void, sansserif_font, ()) { token<9>(); }
BRIX_C(void, gothic_font, ()) { token<10>(); }
extern "C" {
int EGAVGA_driver_far[1], CGA_driver_far[1], Herc_driver_far[1], ATT_driver_far[1], PC3270_driver_far[1],
    IBM8514_driver_far[1];
int triplex_font_far[1], small_font_far[1], sansserif_font_far[1], gothic_font_far[1];
}

BRIX_C(int, registerbgidriver, (void (*driver)())) {
    if (driver == classic_EGAVGA_driver) return ::registerbgidriver(::EGAVGA_driver);
    return ::registerbgidriver(driver);
}
BRIX_C(int, registerfarbgidriver, (void* driver)) {
    if (driver == EGAVGA_driver_far) return ::registerbgidriver(::EGAVGA_driver);
    return ::registerbgidriver(nullptr);
}
namespace {
int font_of(const void* token) {
    if (token == reinterpret_cast<const void*>(classic_triplex_font) || token == triplex_font_far) return TRIPLEX_FONT;
    if (token == reinterpret_cast<const void*>(classic_small_font) || token == small_font_far) return SMALL_FONT;
    if (token == reinterpret_cast<const void*>(classic_sansserif_font) || token == sansserif_font_far) return SANS_SERIF_FONT;
    if (token == reinterpret_cast<const void*>(classic_gothic_font) || token == gothic_font_far) return GOTHIC_FONT;
    return grInvalidFont;
}
}  // namespace
BRIX_C(int, registerbgifont, (void (*font)())) { return font_of(reinterpret_cast<const void*>(font)); }
BRIX_C(int, registerfarbgifont, (void* font)) { return font_of(font); }
BRIX_C_FORWARD(int, installuserdriver, (const char* name, int (*detect)()), (name, detect))
BRIX_C_FORWARD(int, installuserfont, (const char* name), (name))

BRIX_C_FORWARD(void, initgraph, (int* d, int* m, const char* path), (d, m, path))
BRIX_C_FORWARD(void, detectgraph, (int* d, int* m), (d, m))
BRIX_C_FORWARD(int, graphresult, (), ())
BRIX_C(char*, grapherrormsg, (int code)) { return const_cast<char*>(::grapherrormsg(code)); }
BRIX_C_FORWARD(void, closegraph, (), ())
BRIX_C_FORWARD(void, restorecrtmode, (), ())
BRIX_C_FORWARD(void, setgraphmode, (int mode), (mode))
BRIX_C_FORWARD(int, getgraphmode, (), ())
BRIX_C_FORWARD(int, getmaxmode, (), ())
BRIX_C_FORWARD(void, getmoderange, (int d, int* lo, int* hi), (d, lo, hi))
BRIX_C(char*, getdrivername, ()) { return const_cast<char*>(::getdrivername()); }
BRIX_C(char*, getmodename, (int mode)) { return const_cast<char*>(::getmodename(mode)); }
BRIX_C_FORWARD(void, graphdefaults, (), ())
BRIX_C_FORWARD(unsigned, setgraphbufsize, (unsigned size), (size))

BRIX_C_FORWARD(int, getmaxx, (), ())
BRIX_C_FORWARD(int, getmaxy, (), ())
BRIX_C_FORWARD(int, getmaxcolor, (), ())
BRIX_C_FORWARD(void, getaspectratio, (int* x, int* y), (x, y))
BRIX_C_FORWARD(void, setaspectratio, (int x, int y), (x, y))
BRIX_C_FORWARD(void, setviewport, (int l, int t, int r, int b, int clip), (l, t, r, b, clip))
BRIX_C_FORWARD(void, getviewsettings, (viewporttype* v), (v))
BRIX_C_FORWARD(void, clearviewport, (), ())
BRIX_C_FORWARD(void, cleardevice, (), ())

BRIX_C_FORWARD(void, setcolor, (int c), (c))
BRIX_C_FORWARD(int, getcolor, (), ())
BRIX_C_FORWARD(void, setbkcolor, (int c), (c))
BRIX_C_FORWARD(int, getbkcolor, (), ())
BRIX_C_FORWARD(void, setlinestyle, (int style, unsigned pattern, int thickness), (style, pattern, thickness))
BRIX_C_FORWARD(void, getlinesettings, (linesettingstype* l), (l))
BRIX_C_FORWARD(void, setfillstyle, (int pattern, int color), (pattern, color))
BRIX_C_FORWARD(void, setfillpattern, (const char* pattern, int color), (pattern, color))
BRIX_C_FORWARD(void, getfillpattern, (char* pattern), (pattern))
BRIX_C_FORWARD(void, getfillsettings, (fillsettingstype* f), (f))
BRIX_C_FORWARD(void, setwritemode, (int mode), (mode))

BRIX_C_FORWARD(void, putpixel, (int x, int y, int c), (x, y, c))
BRIX_C_FORWARD(unsigned, getpixel, (int x, int y), (x, y))
BRIX_C_FORWARD(void, line, (int x1, int y1, int x2, int y2), (x1, y1, x2, y2))
BRIX_C_FORWARD(void, linerel, (int dx, int dy), (dx, dy))
BRIX_C_FORWARD(void, lineto, (int x, int y), (x, y))
BRIX_C_FORWARD(void, moveto, (int x, int y), (x, y))
BRIX_C_FORWARD(void, moverel, (int dx, int dy), (dx, dy))
BRIX_C_FORWARD(int, getx, (), ())
BRIX_C_FORWARD(int, gety, (), ())
BRIX_C_FORWARD(void, rectangle, (int l, int t, int r, int b), (l, t, r, b))
BRIX_C_FORWARD(void, drawpoly, (int n, const int* points), (n, points))
BRIX_C_FORWARD(void, fillpoly, (int n, const int* points), (n, points))
BRIX_C_FORWARD(void, bar, (int l, int t, int r, int b), (l, t, r, b))
BRIX_C_FORWARD(void, bar3d, (int l, int t, int r, int b, int depth, int top), (l, t, r, b, depth, top))
BRIX_C_FORWARD(void, floodfill, (int x, int y, int border), (x, y, border))
BRIX_C_FORWARD(void, arc, (int x, int y, int st, int end, int r), (x, y, st, end, r))
BRIX_C_FORWARD(void, circle, (int x, int y, int r), (x, y, r))
BRIX_C_FORWARD(void, ellipse, (int x, int y, int st, int end, int xr, int yr), (x, y, st, end, xr, yr))
BRIX_C_FORWARD(void, fillellipse, (int x, int y, int xr, int yr), (x, y, xr, yr))
BRIX_C_FORWARD(void, pieslice, (int x, int y, int st, int end, int r), (x, y, st, end, r))
BRIX_C_FORWARD(void, sector, (int x, int y, int st, int end, int xr, int yr), (x, y, st, end, xr, yr))
BRIX_C_FORWARD(void, getarccoords, (arccoordstype* a), (a))

BRIX_C_FORWARD(void, settextjustify, (int h, int v), (h, v))
BRIX_C_FORWARD(void, settextstyle, (int font, int dir, int size), (font, dir, size))
BRIX_C_FORWARD(void, gettextsettings, (textsettingstype* t), (t))
BRIX_C_FORWARD(void, setusercharsize, (int mx, int dx, int my, int dy), (mx, dx, my, dy))
BRIX_C_FORWARD(void, outtext, (const char* s), (s))
BRIX_C_FORWARD(void, outtextxy, (int x, int y, const char* s), (x, y, s))
BRIX_C_FORWARD(int, textwidth, (const char* s), (s))
BRIX_C_FORWARD(int, textheight, (const char* s), (s))

BRIX_C_FORWARD(unsigned, imagesize, (int l, int t, int r, int b), (l, t, r, b))
BRIX_C_FORWARD(void, getimage, (int l, int t, int r, int b, void* bitmap), (l, t, r, b, bitmap))
BRIX_C_FORWARD(void, putimage, (int l, int t, const void* bitmap, int op), (l, t, bitmap, op))

BRIX_C_FORWARD(void, setactivepage, (int page), (page))
BRIX_C_FORWARD(void, setvisualpage, (int page), (page))
BRIX_C_FORWARD(void, setpalette, (int n, int c), (n, c))
BRIX_C_FORWARD(void, setallpalette, (const palettetype* p), (p))
BRIX_C_FORWARD(void, getpalette, (palettetype* p), (p))
BRIX_C_FORWARD(palettetype*, getdefaultpalette, (), ())
BRIX_C_FORWARD(int, getpalettesize, (), ())
BRIX_C_FORWARD(void, setrgbpalette, (int n, int r, int g, int b), (n, r, g, b))

BRIX_C(void*, _graphgetmem, (unsigned size)) { return std::malloc(size ? size : 1); }
BRIX_C(void, _graphfreemem, (void* ptr, unsigned /*size*/)) { std::free(ptr); }
