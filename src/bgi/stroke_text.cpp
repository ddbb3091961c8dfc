#include "bgi/stroke_text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bgi/raster.h"
#include "runtime/dosio.h"

#define BRIX_HERSHEY(name)                    \
    extern const unsigned char hershey_##name[]; \
    extern const std::size_t hershey_##name##_size;
BRIX_HERSHEY(rowmant)
BRIX_HERSHEY(futural)
BRIX_HERSHEY(futuram)
BRIX_HERSHEY(gothiceng)
BRIX_HERSHEY(scripts)
BRIX_HERSHEY(rowmans)
BRIX_HERSHEY(scriptc)
BRIX_HERSHEY(rowmand)
BRIX_HERSHEY(timesi)
BRIX_HERSHEY(timesrb)
#undef BRIX_HERSHEY

namespace bgi {
namespace {

struct LinkedFont {
    const unsigned char* bytes;
    const std::size_t* size;
    int mult, div;  // the font's own scale against the others at one size
};

// Font numbers 1 to 10, in order.
const LinkedFont kLinked[kLastLinkedFont] = {
    {hershey_rowmant, &hershey_rowmant_size, 1, 1},      // TRIPLEX_FONT
    {hershey_futural, &hershey_futural_size, 1, 2},      // SMALL_FONT: drawn at half size
    {hershey_futuram, &hershey_futuram_size, 1, 1},      // SANS_SERIF_FONT
    {hershey_gothiceng, &hershey_gothiceng_size, 1, 1},  // GOTHIC_FONT
    {hershey_scripts, &hershey_scripts_size, 1, 1},      // SCRIPT_FONT
    {hershey_rowmans, &hershey_rowmans_size, 1, 1},      // SIMPLEX_FONT
    {hershey_scriptc, &hershey_scriptc_size, 1, 1},      // TRIPLEX_SCR_FONT
    {hershey_rowmand, &hershey_rowmand_size, 1, 1},      // COMPLEX_FONT
    {hershey_timesi, &hershey_timesi_size, 1, 1},        // EUROPEAN_FONT
    {hershey_timesrb, &hershey_timesrb_size, 1, 1},      // BOLD_FONT
};

// Sizes 1-10 as fractions of size 4, the fonts' own size (a glyph unit a
// pixel).
struct Ratio {
    long long mult, div;
};
const Ratio kSizes[10] = {{1, 3}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};

std::optional<StrokeFont> linked_cache[kLastLinkedFont];

struct UserFont {
    std::string name;
    bool tried = false;
    int error = grOk;
    std::optional<StrokeFont> font;
};
std::vector<UserFont> user_fonts;

constexpr long kMaxFontFile = 1 << 20;

// The whole file, or nullopt with `error` set.
std::optional<std::vector<std::uint8_t>> read_font_file(const std::string& name, int& error) {
    std::FILE* f = dos_fopen(name.c_str(), "rb");
    if (!f) {
        error = grFontNotFound;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && long(bytes.size()) <= kMaxFontFile)
        bytes.insert(bytes.end(), buf, buf + n);
    bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) {
        error = grIOerror;
        return std::nullopt;
    }
    if (long(bytes.size()) > kMaxFontFile) {
        error = grInvalidFont;
        return std::nullopt;
    }
    return bytes;
}

Ratio scale_x(const StrokeFont&) {
    const State& st = state();
    Ratio r = st.charsize == USER_CHAR_SIZE ? Ratio{st.user_mult_x, st.user_div_x} : kSizes[std::clamp(st.charsize, 1, 10) - 1];
    if (st.font >= 1 && st.font <= kLastLinkedFont) r.mult *= kLinked[st.font - 1].mult, r.div *= kLinked[st.font - 1].div;
    return r;
}

Ratio scale_y(const StrokeFont&) {
    const State& st = state();
    Ratio r = st.charsize == USER_CHAR_SIZE ? Ratio{st.user_mult_y, st.user_div_y} : kSizes[std::clamp(st.charsize, 1, 10) - 1];
    if (st.font >= 1 && st.font <= kLastLinkedFont) r.mult *= kLinked[st.font - 1].mult, r.div *= kLinked[st.font - 1].div;
    return r;
}

// Glyph units to pixels, rounded to the nearest.
long long scaled(long long units, Ratio r) {
    if (r.div == 1) return units * r.mult;  // the fonts' own size and its multiples: nothing to round
    long long num = 2 * units * r.mult + r.div, den = 2 * r.div;
    return num >= 0 ? num / den : -((-num + den - 1) / den);
}

long long advance_units(const StrokeFont& f, const char* text) {
    long long units = 0;
    for (const char* c = text; *c; ++c)
        if (const StrokeGlyph* g = f.glyph(static_cast<unsigned char>(*c))) units += g->advance();
    return units;
}

int clamp_int(long long v) { return int(std::clamp<long long>(v, 0, INT_MAX)); }

// Whole scales up to this are drawn from runs: the glyphs' pixels stay few.
constexpr int kMaxRunScale = StrokeFont::kMaxRunScale;

// Glyph g's pixels at a whole scale, relative to its origin on the screen:
// its strokes drawn once on a scratch page as they are drawn on the screen
// (a line's pixels depend only on its ends' difference), then read back by
// rows.
const GlyphRuns& glyph_runs(const StrokeFont& f, const StrokeGlyph& g, int mult_x, int mult_y, bool vertical) {
    std::vector<GlyphRuns>& scale = f.drawn[((mult_x - 1) * kMaxRunScale + (mult_y - 1)) * 2 + vertical];
    if (scale.size() != f.glyphs.size()) scale.assign(f.glyphs.size(), GlyphRuns{});
    GlyphRuns& r = scale[std::size_t(&g - f.glyphs.data())];
    if (r.made) return r;
    r.made = true;
    auto at = [&](const StrokeGlyph::Point& p, int& x, int& y) {
        const int along = p.x * mult_x, down = (p.y - f.top) * mult_y;
        x = vertical ? down : along;
        y = vertical ? -along : down;
    };
    int min_x = INT_MAX, min_y = INT_MAX, max_x = INT_MIN, max_y = INT_MIN;
    for (const StrokeGlyph::Point& p : g.points) {
        int x, y;
        at(p, x, y);
        min_x = std::min(min_x, x), max_x = std::max(max_x, x), min_y = std::min(min_y, y), max_y = std::max(max_y, y);
    }
    if (g.points.empty()) return r;
    Surface scratch;
    scratch.width = max_x - min_x + 1, scratch.height = max_y - min_y + 1;
    std::vector<std::uint8_t> page(std::size_t(scratch.width) * std::size_t(scratch.height));
    scratch.pixels = page.data();
    int x0 = 0, y0 = 0;
    for (const StrokeGlyph::Point& p : g.points) {
        int x1, y1;
        at(p, x1, y1);
        x1 -= min_x, y1 -= min_y;
        if (p.pen_up) x0 = x1, y0 = y1;
        raster_line_inside(scratch, x0, y0, x1, y1, 1);
        x0 = x1, y0 = y1;
    }
    for (int y = 0; y < scratch.height; ++y) {
        const std::uint8_t* row = scratch.row(y);
        for (int x = 0; x < scratch.width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < scratch.width && row[end]) ++end;
            r.runs.push_back({std::int16_t(y + min_y), std::int16_t(x + min_x), std::int16_t(end - x)});
            x = end;
        }
    }
    return r;
}


}  // namespace

const StrokeFont* stroke_font(int font, int& error) {
    error = grOk;
    if (font >= 1 && font <= kLastLinkedFont) {
        std::optional<StrokeFont>& f = linked_cache[font - 1];
        if (!f) {
            const LinkedFont& l = kLinked[font - 1];
            f = parse_stroke_font(l.bytes, *l.size);
        }
        if (!f) error = grInvalidFont;
        return f ? &*f : nullptr;
    }
    std::size_t i = std::size_t(font - kLastLinkedFont - 1);
    if (font <= kLastLinkedFont || i >= user_fonts.size()) {
        error = grInvalidFontNum;
        return nullptr;
    }
    UserFont& u = user_fonts[i];
    if (!u.tried) {
        u.tried = true;
        if (auto bytes = read_font_file(u.name, u.error)) {
            u.font = parse_stroke_font(bytes->data(), bytes->size());
            if (!u.font) u.error = grInvalidFont;
        }
    }
    error = u.error;
    return u.font ? &*u.font : nullptr;
}

int stroked_width(const StrokeFont& f, const char* text) {
    return clamp_int(scaled(advance_units(f, text), scale_x(f)));
}

int stroked_height(const StrokeFont& f) { return clamp_int(scaled(f.bottom - f.top, scale_y(f)) + 1); }

void draw_stroked(const StrokeFont& f, int x, int y, const char* text) {
    Surface s;
    if (!surface(s)) return;
    const State& st = state();
    Ratio sx = scale_x(f), sy = scale_y(f);
    long long w = stroked_width(f, text), h = stroked_height(f);
    std::uint8_t color = std::uint8_t(st.color & s.mask);
    long long px = s.screen_x(x), py = s.screen_y(y);
    bool vertical = st.direction == VERT_DIR;
    // The box the text fills: across and along its direction.
    long long across = vertical ? w : h, wide = vertical ? h : w;
    long long left = st.horiz == CENTER_TEXT ? px - wide / 2 : st.horiz == RIGHT_TEXT ? px - wide + 1 : px;
    long long top = st.vert == CENTER_TEXT ? py - across / 2 : st.vert == BOTTOM_TEXT ? py - across + 1 : py;
    long long bottom = top + across - 1;
    // A glyph point (along the text, down from the font's top) on the
    // screen; at the fonts' own size and its multiples (nothing to round) by
    // a multiplication alone.
    const bool whole = sx.div == 1 && sy.div == 1;
    auto along_at = [&](long long units) { return whole ? units * sx.mult : scaled(units, sx); };
    auto down_at = [&](long long units) { return whole ? units * sy.mult : scaled(units, sy); };
    auto screen_point = [&](long long along_units, long long down_units, std::int64_t& sx_out, std::int64_t& sy_out) {
        const std::int64_t along = along_at(along_units), down = down_at(down_units);
        sx_out = vertical ? left + down : left + along;
        sy_out = vertical ? bottom - along : top + down;
    };
    // Glyphs wholly within the clip are drawn without clipping, their rows
    // marked once at the end (nothing looks at the page before this call
    // returns); glyphs wholly outside it are passed over.
    std::int64_t top_row = INT64_MAX, bottom_row = INT64_MIN;
    long long pen = 0;  // glyph units along the text
    for (const char* c = text; *c; ++c) {
        const StrokeGlyph* g = f.glyph(static_cast<unsigned char>(*c));
        if (!g) continue;
        const long long origin = pen - g->left;
        pen += g->advance();
        if (g->points.empty()) continue;
        std::int64_t x1, y1, x2, y2;
        screen_point(origin + g->min_x, g->min_y - f.top, x1, y1);
        screen_point(origin + g->max_x, g->max_y - f.top, x2, y2);
        const std::int64_t box_left = std::min(x1, x2), box_right = std::max(x1, x2);
        const std::int64_t box_top = std::min(y1, y2), box_bottom = std::max(y1, y2);
        if (box_right < s.clip_left || box_left > s.clip_right || box_bottom < s.clip_top || box_top > s.clip_bottom)
            continue;
        const bool inside = s.inside(box_left, box_top) && s.inside(box_right, box_bottom);
        if (inside) top_row = std::min(top_row, box_top), bottom_row = std::max(bottom_row, box_bottom);
        if (inside && whole && sx.mult <= kMaxRunScale && sy.mult <= kMaxRunScale) {
            const GlyphRuns& runs = glyph_runs(f, *g, int(sx.mult), int(sy.mult), vertical);
            const std::int64_t ox = vertical ? left : left + origin * sx.mult;
            const std::int64_t oy = vertical ? bottom - origin * sx.mult : top;
            for (const GlyphRuns::Run& run : runs.runs) {
                std::uint8_t* p = s.row(int(oy + run.dy)) + (ox + run.dx);
                for (int i = 0; i < run.length; ++i) p[i] = color;
            }
            continue;
        }
        std::int64_t x0 = 0, y0 = 0;
        for (const StrokeGlyph::Point& p : g->points) {
            screen_point(origin + p.x, p.y - f.top, x1, y1);
            if (p.pen_up) x0 = x1, y0 = y1;  // a dot where the pen comes down
            if (inside)
                raster_line_inside(s, int(x0), int(y0), int(x1), int(y1), color);
            else
                raster_line(s, x0, y0, x1, y1, color, 0xFFFF, false);
            x0 = x1, y0 = y1;
        }
    }
    if (top_row <= bottom_row) s.mark(top_row, bottom_row);
}

}  // namespace bgi

int installuserfont(const char* name) {
    using namespace bgi;
    if (!name || !*name) {
        state().result = grFontNotFound;
        return grFontNotFound;
    }
    for (std::size_t i = 0; i < user_fonts.size(); ++i)
        if (strcasecmp(user_fonts[i].name.c_str(), name) == 0) return kLastLinkedFont + 1 + int(i);
    if (int(user_fonts.size()) == kMaxUserFonts) {
        state().result = grError;
        return grError;
    }
    UserFont u;
    u.name = name;
    user_fonts.push_back(std::move(u));
    return kLastLinkedFont + int(user_fonts.size());
}
