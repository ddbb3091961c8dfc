// Geometry, the viewport, colours, line and fill styles, the write mode.
#include <algorithm>
#include <cstring>

#include "bgi/bgi_state.h"

using bgi::state;

int getmaxx() {
    const bgi::State& st = state();
    return st.initialised ? st.mode->width - 1 : 0;
}

int getmaxy() {
    const bgi::State& st = state();
    return st.initialised ? st.mode->height - 1 : 0;
}

int getmaxcolor() {
    const bgi::State& st = state();
    return st.mode ? st.mode->colors - 1 : 15;
}

void getaspectratio(int* xasp, int* yasp) {
    const bgi::State& st = state();
    if (xasp) *xasp = st.xasp;
    if (yasp) *yasp = st.yasp;
}

void setaspectratio(int xasp, int yasp) {
    bgi::State& st = state();
    if (xasp <= 0 || yasp <= 0) {
        st.result = grError;
        return;
    }
    st.xasp = xasp;
    st.yasp = yasp;
}

void setviewport(int left, int top, int right, int bottom, int clip) {
    bgi::State& st = state();
    if (!st.initialised) {
        st.result = grNoInitGraph;
        return;
    }
    if (left < 0 || top < 0 || right > getmaxx() || bottom > getmaxy() || left > right || top > bottom) {
        st.result = grError;
        return;
    }
    st.vp_left = left;
    st.vp_top = top;
    st.vp_right = right;
    st.vp_bottom = bottom;
    st.clip = clip != 0;
    st.cp_x = st.cp_y = 0;
    bgi::drawing_state_changed();
}

void getviewsettings(viewporttype* viewport) {
    if (!viewport) return;
    const bgi::State& st = state();
    *viewport = {st.vp_left, st.vp_top, st.vp_right, st.vp_bottom, st.clip ? 1 : 0};
}

void clearviewport() {
    bgi::State& st = state();
    bgi::Surface s;
    if (bgi::screen_surface(s)) {
        // The whole viewport, whatever its clip flag, within the screen.
        int l = std::max(st.vp_left, 0), r = std::min(st.vp_right, s.width - 1);
        int t = std::max(st.vp_top, 0), b = std::min(st.vp_bottom, s.height - 1);
        if (l <= r) s.mark(t, b);
        for (int y = t; y <= b && l <= r; ++y) std::memset(s.row(y) + l, 0, std::size_t(r - l + 1));
    }
    st.cp_x = st.cp_y = 0;
}

void cleardevice() {
    bgi::State& st = state();
    bgi::Surface s;
    if (bgi::screen_surface(s)) {
        std::memset(s.pixels, 0, std::size_t(s.width) * s.height);
        s.mark(0, s.height - 1);
    }
    st.cp_x = st.cp_y = 0;
}

void setcolor(int color) {
    state().color = color & getmaxcolor();
}

int getcolor() {
    return state().color;
}

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
    static const std::uint16_t kPatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};
    bgi::State& st = state();
    // A thickness other than THICK_WIDTH draws lines of normal width.
    if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE) {
        st.result = grError;
        return;
    }
    st.line_style = linestyle;
    st.line_user = upattern;
    st.line_pattern = linestyle == USERBIT_LINE ? std::uint16_t(upattern) : kPatterns[linestyle];
    st.thickness = thickness;
}

void getlinesettings(linesettingstype* lineinfo) {
    if (!lineinfo) return;
    const bgi::State& st = state();
    *lineinfo = {st.line_style, st.line_style == USERBIT_LINE ? st.line_user : st.line_pattern, st.thickness};
}

void setfillstyle(int pattern, int color) {
    bgi::State& st = state();
    // A user pattern is given with setfillpattern, not chosen here.
    if (pattern < EMPTY_FILL || pattern >= USER_FILL) {
        st.result = grError;
        return;
    }
    st.fill_style = pattern;
    st.fill_color = color & getmaxcolor();
    bgi::apply_fill_style();
}

void setfillpattern(const char* upattern, int color) {
    bgi::State& st = state();
    if (!upattern) {
        st.result = grError;
        return;
    }
    std::memcpy(st.user_fill, upattern, 8);
    st.fill_style = USER_FILL;
    st.fill_color = color & getmaxcolor();
    bgi::apply_fill_style();
}

void getfillpattern(char* pattern) {
    if (pattern) std::memcpy(pattern, state().user_fill, 8);
}

void getfillsettings(fillsettingstype* fillinfo) {
    if (!fillinfo) return;
    const bgi::State& st = state();
    *fillinfo = {st.fill_style, st.fill_color};
}

void setwritemode(int mode) {
    // Lines know only these two; anything else leaves the mode as it was.
    if (mode == COPY_PUT || mode == XOR_PUT) state().write_mode = mode;
}
