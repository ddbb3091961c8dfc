#include "bgi/bgi_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "pc/machine.h"

namespace bgi {

State& state() {
    static State s;
    return s;
}

namespace {
// A new run of the program starts with the library not yet started.
void forget_graphics() {
    state() = State{};
    drawing_state_changed();
}
const bool state_reset = pc::on_power_on(forget_graphics);
const bool pages_watched = pc::Vga::on_layout_change(drawing_state_changed);
}  // namespace

const std::uint8_t kFillPatterns[USER_FILL][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SLASH_FILL
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BKSLASH_FILL
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
};

namespace {

// The aspect ratios assume a 4:3 display: xasp = 10000 * (4/3) * height / width.
const ModeInfo kModes[] = {
    {VGA, VGALO, 0x0E, 640, 200, 16, 4167, "640 x 200 VGA"},
    {VGA, VGAMED, 0x10, 640, 350, 16, 7292, "640 x 350 VGA"},
    {VGA, VGAHI, 0x12, 640, 480, 16, 10000, "640 x 480 VGA"},
    {EGA, EGALO, 0x0E, 640, 200, 16, 4167, "640 x 200 EGA"},
    {EGA, EGAHI, 0x10, 640, 350, 16, 7292, "640 x 350 EGA"},
};
// The user driver's modes; `driver` is filled in from its installed number.
const ModeInfo kVga256Modes[] = {
    {0, 0, 0x13, 320, 200, 256, 8333, "320 x 200 x 256"},
};

bool is_vga256(int driver) {
    const State& st = state();
    int i = driver - kFirstUserDriver;
    return i >= 0 && i < st.user_count && std::strcmp(st.user[i].name, "VGA256") == 0;
}

}  // namespace

const ModeInfo* find_mode(int driver, int mode) {
    if (is_vga256(driver)) {
        if (mode < 0 || mode >= int(std::size(kVga256Modes))) return nullptr;
        return &kVga256Modes[mode];
    }
    for (const ModeInfo& m : kModes)
        if (m.driver == driver && m.mode == mode) return &m;
    return nullptr;
}

int max_mode(int driver) {
    if (is_vga256(driver)) return int(std::size(kVga256Modes)) - 1;
    if (driver == VGA) return VGAHI;
    if (driver == EGA) return EGAHI;
    return -1;
}

void apply_fill_style() {
    State& st = state();
    const std::uint8_t* pattern = st.fill_style == USER_FILL ? st.user_fill : kFillPatterns[st.fill_style];
    std::memcpy(st.fill_pattern, pattern, 8);
    int mask = st.mode ? st.mode->colors - 1 : 15;
    std::uint8_t c = std::uint8_t(st.fill_color & mask);
    bool all_set = true, all_clear = true;
    for (int r = 0; r < 8; ++r) {
        all_set &= pattern[r] == 0xFF;
        all_clear &= pattern[r] == 0x00;
        for (int k = 0; k < 16; ++k)
            st.fill_pixels[r][k] = (pattern[r] >> (7 - (k & 7)) & 1) ? c : 0;
    }
    st.fill_solid = all_set || all_clear || c == 0;
    st.fill_value = all_set ? c : 0;
    st.fill_lines_ready = 0;
}

void reset_settings() {
    State& st = state();
    int maxx = st.mode ? st.mode->width - 1 : 0, maxy = st.mode ? st.mode->height - 1 : 0;
    int maxcolor = st.mode ? st.mode->colors - 1 : 15;
    st.vp_left = st.vp_top = 0;
    st.vp_right = maxx;
    st.vp_bottom = maxy;
    st.clip = true;
    st.cp_x = st.cp_y = 0;
    st.color = maxcolor;
    st.bkcolor = 0;
    st.line_style = SOLID_LINE;
    st.line_user = 0xFFFF;
    st.line_pattern = 0xFFFF;
    st.thickness = NORM_WIDTH;
    st.write_mode = COPY_PUT;
    st.fill_style = SOLID_FILL;
    st.fill_color = maxcolor;
    apply_fill_style();
    st.font = DEFAULT_FONT;
    st.direction = HORIZ_DIR;
    st.charsize = 1;
    st.horiz = LEFT_TEXT;
    st.vert = TOP_TEXT;
    st.user_mult_x = st.user_div_x = st.user_mult_y = st.user_div_y = 1;
    st.active_page = st.visual_page = 0;
    st.xasp = st.mode ? st.mode->xasp : 10000;
    st.yasp = 10000;
    st.arc = {};
    drawing_state_changed();
}

constinit Surfaces the_surfaces;
constinit PixelPath the_pixel_path;

bool make_surfaces() {
    Surfaces& c = the_surfaces;
    drawing_state_changed();
    State& st = state();
    if (!st.initialised || !pc::Machine::exists()) return false;
    pc::Machine& m = pc::machine();
    pc::Vga& vga = m.vga;
    const pc::VideoModeInfo& vm = vga.mode();
    if (vm.text || vm.number != st.mode->bios_mode) return false;
    if (vm.width != st.mode->width || vm.height != st.mode->height || vm.width > kMaxWidth) return false;
    const int page = st.active_page < vm.pages ? st.active_page : 0;
    Surface& s = c.screen;
    s.pixels = vga.marked_page(page);
    s.marks = &vga.marks(page);
    s.width = vm.width;
    s.height = vm.height;
    s.clip_left = 0;
    s.clip_top = 0;
    s.clip_right = vm.width - 1;
    s.clip_bottom = vm.height - 1;
    s.org_x = st.vp_left;
    s.org_y = st.vp_top;
    s.mask = std::uint8_t(st.mode->colors - 1);
    c.clipped = s;
    if (st.clip) {
        Surface& v = c.clipped;
        v.clip_left = std::max(v.clip_left, st.vp_left);
        v.clip_top = std::max(v.clip_top, st.vp_top);
        v.clip_right = std::min(v.clip_right, st.vp_right);
        v.clip_bottom = std::min(v.clip_bottom, st.vp_bottom);
    }
    the_pixel_path.put = PixelWay(c.clipped);
    the_pixel_path.get = PixelWay(c.screen);
    c.machine = &m;
    the_pixel_path.gate = &m.activity_flags();
    return true;
}

PixelWay::PixelWay(const Surface& s)
    : dx(std::int64_t(s.org_x) - s.clip_left),
      dy(std::int64_t(s.org_y) - s.clip_top),
      origin(s.pixels),
      width(std::size_t(s.width)),
      rows_fresh(s.marks->rows_fresh()),
      marks(s.marks),
      top(s.clip_top),
      mask(s.mask) {
    if (s.clip_left > s.clip_right || s.clip_top > s.clip_bottom) return;  // nothing is inside
    columns = std::uint64_t(s.clip_right - s.clip_left + 1);
    rows = std::uint64_t(s.clip_bottom - s.clip_top + 1);
    origin = s.row(s.clip_top) + s.clip_left;
    rows_fresh += s.clip_top;
}

void fill_span(const Surface& s, int y, int x1, int x2) {
    State& st = state();
    std::uint8_t* p = s.row(y) + x1;
    std::size_t n = std::size_t(x2 - x1 + 1);
    s.marks->mark_row(y);
    if (st.fill_solid) {
        std::memset(p, st.fill_value, n);
        return;
    }
    int r = y & 7;
    std::uint8_t* line = st.fill_lines[r];
    if (!(st.fill_lines_ready >> r & 1)) {
        for (int x = 0; x < kMaxWidth; x += 8) std::memcpy(line + x, st.fill_pixels[r], 8);
        st.fill_lines_ready = std::uint8_t(st.fill_lines_ready | 1 << r);
    }
    std::memcpy(p, line + x1, n);
}

}  // namespace bgi
