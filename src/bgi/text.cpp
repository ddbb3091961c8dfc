// Text: the text settings, and the default 8x8 bitmap font's drawing with
// justification, size and direction (the stroked fonts are drawn in
// stroke_text.cpp).
#include <algorithm>
#include <climits>
#include <cstring>

#include "bgi/bitplanes.h"
#include "bgi/raster.h"
#include "bgi/stroke_text.h"

extern const std::uint8_t font_8x8[256 * 8];
extern const int font_8x8_height;

namespace {

using bgi::state;

const std::uint8_t* glyph(unsigned char c) {
    return font_8x8 + std::size_t(c) * 8;
}

// Size-1 horizontal text: eight pixels of a glyph row at a time.
void draw_row_fast(std::uint8_t* dst, std::uint8_t bits, std::uint64_t colorword) {
    std::uint64_t mask = bgi::kSpread[bits], d;
    std::memcpy(&d, dst, 8);
    d = (d & ~mask) | (colorword & mask);
    std::memcpy(dst, &d, 8);
}

// Any size and direction, clipped pixel by pixel. (gx, gy) is the glyph
// pixel, across and down; vertical text turns it a quarter to the left.
void draw_glyph(const bgi::Surface& s, unsigned char c, int left, int top, int size, bool vertical,
                std::uint8_t color) {
    const std::uint8_t* g = glyph(c);
    for (int gy = 0; gy < 8; ++gy) {
        for (int gx = 0; gx < 8; ++gx) {
            if (!(g[gy] >> (7 - gx) & 1)) continue;
            int px = vertical ? left + gy * size : left + gx * size;
            int py = vertical ? top + (7 - gx) * size : top + gy * size;
            for (int j = 0; j < size; ++j)
                for (int i = 0; i < size; ++i) bgi::plot(s, px + i, py + j, color);
        }
    }
}

// The stroked font in force, or nullptr for the bitmap font.
const bgi::StrokeFont* stroked() {
    int font = state().font, error;
    return font == DEFAULT_FONT ? nullptr : bgi::stroke_font(font, error);
}

void draw_text(int x, int y, const char* text) {
    if (!text) return;
    if (const bgi::StrokeFont* f = stroked()) return bgi::draw_stroked(*f, x, y, text);
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    const bgi::State& st = state();
    int len = int(std::strlen(text));
    int size = st.charsize, cell = 8 * size;
    long long w = static_cast<long long>(len) * cell;
    int h = cell;
    std::uint8_t color = std::uint8_t(st.color & s.mask);
    x = s.screen_x(x);
    y = s.screen_y(y);
    if (st.direction == HORIZ_DIR) {
        long long left = st.horiz == CENTER_TEXT ? x - w / 2 : st.horiz == RIGHT_TEXT ? x - w + 1 : x;
        int top = st.vert == CENTER_TEXT ? y - h / 2 : st.vert == BOTTOM_TEXT ? y - h + 1 : y;
        bool rows_inside = top >= s.clip_top && top + h - 1 <= s.clip_bottom;
        s.mark(top, top + h - 1);
        for (int i = 0; i < len; ++i) {
            long long cx = left + static_cast<long long>(i) * cell;
            if (cx > s.clip_right) break;
            if (cx + cell - 1 < s.clip_left) continue;
            unsigned char c = static_cast<unsigned char>(text[i]);
            // Whole glyphs inside the clip go a row of eight pixels at a time.
            if (size == 1 && rows_inside && cx >= s.clip_left && cx + 7 <= s.clip_right) {
                const std::uint8_t* g = glyph(c);
                std::uint64_t colorword = bgi::kLowBits * color;
                for (int gy = 0; gy < 8; ++gy) draw_row_fast(s.row(top + gy) + cx, g[gy], colorword);
            } else {
                draw_glyph(s, c, int(cx), top, size, false, color);
            }
        }
    } else {
        // Upward text: the string runs from the bottom; the glyph height
        // lies across.
        int left = st.horiz == CENTER_TEXT ? x - h / 2 : st.horiz == RIGHT_TEXT ? x - h + 1 : x;
        long long bottom = st.vert == CENTER_TEXT ? y + w / 2 : st.vert == TOP_TEXT ? y + w - 1 : y;
        for (int i = 0; i < len; ++i) {
            long long top = bottom - static_cast<long long>(i + 1) * cell + 1;
            if (top + cell - 1 < s.clip_top) break;
            if (top > s.clip_bottom) continue;
            draw_glyph(s, static_cast<unsigned char>(text[i]), left, int(top), size, true, color);
        }
    }
}

}  // namespace

void settextjustify(int horiz, int vert) {
    bgi::State& st = state();
    if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
        st.result = grError;
        return;
    }
    st.horiz = horiz;
    st.vert = vert;
}

void settextstyle(int font, int direction, int charsize) {
    bgi::State& st = state();
    st.font = DEFAULT_FONT;
    if (font != DEFAULT_FONT) {
        int error;
        if (bgi::stroke_font(font, error))
            st.font = font;
        else
            st.result = error;
    }
    if (direction == HORIZ_DIR || direction == VERT_DIR)
        st.direction = direction;
    else
        st.result = grError;
    // Size 0 is the user size of the stroked fonts; the bitmap font takes
    // it as 1.
    st.charsize = std::clamp(charsize, st.font == DEFAULT_FONT ? 1 : USER_CHAR_SIZE, 10);
}

void gettextsettings(textsettingstype* texttypeinfo) {
    if (!texttypeinfo) return;
    const bgi::State& st = state();
    *texttypeinfo = {st.font, st.direction, st.charsize, st.horiz, st.vert};
}

void outtextxy(int x, int y, const char* textstring) {
    draw_text(x, y, textstring);
}

void outtext(const char* textstring) {
    bgi::State& st = state();
    draw_text(st.cp_x, st.cp_y, textstring);
    if (textstring && st.direction == HORIZ_DIR && st.horiz == LEFT_TEXT)
        st.cp_x = int(std::min<long long>(static_cast<long long>(st.cp_x) + textwidth(textstring), INT_MAX));
}

int textwidth(const char* textstring) {
    if (!textstring) return 0;
    if (const bgi::StrokeFont* f = stroked()) return bgi::stroked_width(*f, textstring);
    long long w = static_cast<long long>(std::strlen(textstring)) * 8 * state().charsize;
    return int(std::min<long long>(w, INT_MAX));
}

int textheight(const char* /*textstring: one height for the whole font*/) {
    if (const bgi::StrokeFont* f = stroked()) return bgi::stroked_height(*f);
    return 8 * state().charsize;
}

void setusercharsize(int multx, int divx, int multy, int divy) {
    bgi::State& st = state();
    // Used at charsize USER_CHAR_SIZE; a ratio is kept within 1/1000 to
    // 1000/1 of the font's own size.
    if (multx <= 0 || divx <= 0 || multy <= 0 || divy <= 0) {
        st.result = grError;
        return;
    }
    auto keep = [](int& mult, int& div, int m, int d) {
        mult = std::clamp(m, 1, 1000 * 1000);
        div = std::clamp(d, 1, 1000 * 1000);
        if (mult > 1000 * div) mult = 1000 * div;
        if (div > 1000 * mult) div = 1000 * mult;
    };
    keep(st.user_mult_x, st.user_div_x, multx, divx);
    keep(st.user_mult_y, st.user_div_y, multy, divy);
}
