// The graphics library's own state (what a BGI kernel keeps between calls)
// and the drawing surface every primitive works on.
#pragma once
#include <cstdint>

#include "bgi/graphics.h"
#include "bgi/surfaces.h"
#include "pc/machine.h"

namespace bgi {

// One mode of a linked driver.
struct ModeInfo {
    int driver;             // VGA, EGA, or the VGA256 user driver's number
    int mode;               // the driver's mode number
    std::uint8_t bios_mode; // what int 10h AH=00h is asked for
    int width, height;
    int colors;             // 16 or 256
    int xasp;               // aspect ratio: xasp/10000 = pixel width/height
    const char* name;
};

constexpr int kMaxUserDrivers = 10;
constexpr int kMaxWidth = 640;  // the widest mode
constexpr int kFirstUserDriver = 11;

struct UserDriver {
    char name[9] = {};
    int (*detect)() = nullptr;
};

struct State {
    // start-up
    bool initialised = false;          // initgraph succeeded, closegraph not yet called
    int driver = 0;                    // the driver number initgraph was given
    const ModeInfo* mode = nullptr;    // the current driver mode
    int crt_mode = -1;                 // the video mode before the first initgraph
    int result = grOk;                 // what graphresult() reports next
    UserDriver user[kMaxUserDrivers];
    int user_count = 0;

    // viewport and current position
    int vp_left = 0, vp_top = 0, vp_right = 0, vp_bottom = 0;
    bool clip = true;
    int cp_x = 0, cp_y = 0;

    // colours and styles
    int color = 15, bkcolor = 0;
    int line_style = SOLID_LINE;
    unsigned line_user = 0xFFFF;       // the user pattern last given
    std::uint16_t line_pattern = 0xFFFF;
    int thickness = NORM_WIDTH;
    int write_mode = COPY_PUT;
    int fill_style = SOLID_FILL, fill_color = 15;
    std::uint8_t fill_pattern[8] = {};  // the pattern in force, a byte a row
    // The pattern in force as pixels: row y&7, 16 bytes from x&7 = 0 (twice
    // over, so any 8 from x&7 on are the next 8 pixels); solid when every
    // pixel is `fill_value`.
    std::uint8_t fill_pixels[8][16] = {};
    bool fill_solid = true;
    std::uint8_t fill_value = 15;
    // Rows of the pattern laid out along a whole screen line, each made when
    // a fill first needs it (bit r of fill_lines_ready).
    std::uint8_t fill_lines[8][kMaxWidth] = {};
    std::uint8_t fill_lines_ready = 0;
    std::uint8_t user_fill[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

    // text
    int font = DEFAULT_FONT, direction = HORIZ_DIR, charsize = 1;
    int horiz = LEFT_TEXT, vert = TOP_TEXT;
    int user_mult_x = 1, user_div_x = 1, user_mult_y = 1, user_div_y = 1;  // setusercharsize

    // pages, palette, aspect, arcs
    int active_page = 0, visual_page = 0;
    palettetype palette{};
    int xasp = 10000, yasp = 10000;
    arccoordstype arc{};
};

State& state();

// The standard fill patterns, EMPTY_FILL to CLOSE_DOT_FILL: row 0 first,
// the leftmost pixel in the most significant bit, aligned to the screen.
extern const std::uint8_t kFillPatterns[USER_FILL][8];

// The active page, or nullptr when the library is not in graphics on the
// current PC or the display is not in the library's mode (drawing is
// skipped then). Either form counts as the program's activity.
inline const Surface* drawing_surface(bool clipped) {
    Surfaces& c = the_surfaces;
    if (!surfaces_current() && !make_surfaces()) return nullptr;
    c.machine->activity();
    return clipped ? &c.clipped : &c.screen;
}
// Clipped to the viewport when it clips (drawing).
inline const Surface* surface() { return drawing_surface(true); }
// The whole page (reads, and clearing the device).
inline const Surface* screen_surface() { return drawing_surface(false); }
// The same as copies: true when there is one.
inline bool surface(Surface& s) {
    const Surface* p = surface();
    if (p) s = *p;
    return p != nullptr;
}
inline bool screen_surface(Surface& s) {
    const Surface* p = screen_surface();
    if (p) s = *p;
    return p != nullptr;
}

// Fills screen row y from x1 to x2 (inclusive, already clipped) with the
// fill pattern in force.
void fill_span(const Surface& s, int y, int x1, int x2);

// The modes of the linked drivers, and the one for (driver, mode).
const ModeInfo* find_mode(int driver, int mode);
int max_mode(int driver);

// Resets every setting to its start-up value (no palette calls).
void reset_settings();
// Builds the pattern in force from the fill style and colour.
void apply_fill_style();

}  // namespace bgi
