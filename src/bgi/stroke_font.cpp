#include "bgi/stroke_font.h"

#include <algorithm>
#include <climits>

namespace bgi {
namespace {

// A cursor over the bytes that never passes the end.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t n) : p_(data), end_(data + n) {}
    bool done() const { return p_ == end_; }
    bool at_line_end() const { return done() || *p_ == '\n' || *p_ == '\r'; }
    std::uint8_t take() { return *p_++; }
    void skip_line_ends() {
        while (!done() && (*p_ == '\n' || *p_ == '\r')) ++p_;
    }
    // Skips lines holding nothing but blanks.
    void skip_blank_lines() {
        for (;;) {
            const std::uint8_t* q = p_;
            while (q != end_ && (*q == ' ' || *q == '\t')) ++q;
            if (q != end_ && *q != '\n' && *q != '\r') return;
            p_ = q;
            if (done()) return;
            skip_line_ends();
        }
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
};

// A right-aligned number in `width` columns (leading blanks); -1 if it is
// not one.
int fixed_number(Reader& r, int width) {
    int value = 0;
    bool digits = false;
    for (int i = 0; i < width; ++i) {
        if (r.at_line_end()) return -1;
        std::uint8_t c = r.take();
        if (c == ' ' && !digits) continue;
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        digits = true;
    }
    return digits ? value : -1;
}

// The next coordinate character of a record, carried on from the next line
// when the record wraps; -1 at the end of the bytes or on a bad character.
int coordinate_char(Reader& r) {
    if (r.at_line_end()) r.skip_line_ends();
    if (r.done()) return -1;
    std::uint8_t c = r.take();
    if (c < 0x20 || c > 0x7E) return -1;
    return c;
}

bool read_glyph(Reader& r, StrokeGlyph& g) {
    if (fixed_number(r, 5) < 0) return false;   // the glyph's number: not used
    int pairs = fixed_number(r, 3);
    if (pairs < 1) return false;
    bool pen_up = true;
    for (int i = 0; i < pairs; ++i) {
        int cx = coordinate_char(r), cy = coordinate_char(r);
        if (cx < 0 || cy < 0) return false;
        if (i == 0) {
            g.left = std::int8_t(cx - 'R');
            g.right = std::int8_t(cy - 'R');
        } else if (cx == ' ' && cy == 'R') {
            pen_up = true;
        } else {
            g.points.push_back({std::int8_t(cx - 'R'), std::int8_t(cy - 'R'), pen_up});
            pen_up = false;
        }
    }
    for (std::size_t i = 0; i < g.points.size(); ++i) {
        const StrokeGlyph::Point& p = g.points[i];
        g.min_x = i ? std::min(g.min_x, p.x) : p.x, g.max_x = i ? std::max(g.max_x, p.x) : p.x;
        g.min_y = i ? std::min(g.min_y, p.y) : p.y, g.max_y = i ? std::max(g.max_y, p.y) : p.y;
    }
    // Whatever follows the last pair on its line is not part of the record.
    while (!r.at_line_end()) r.take();
    return true;
}

// The least and greatest y of the glyphs for the characters in `chars`.
bool y_range(const StrokeFont& f, const char* chars, int& lo, int& hi) {
    lo = INT_MAX, hi = INT_MIN;
    for (const char* c = chars; *c; ++c) {
        std::size_t i = std::size_t(static_cast<unsigned char>(*c) - StrokeFont::kFirst);
        if (i >= f.glyphs.size()) continue;
        for (const StrokeGlyph::Point& p : f.glyphs[i].points) lo = std::min<int>(lo, p.y), hi = std::max<int>(hi, p.y);
    }
    return lo <= hi;
}

void measure(StrokeFont& f) {
    int lo, hi, all_lo = INT_MAX, all_hi = INT_MIN;
    for (const StrokeGlyph& g : f.glyphs)
        for (const StrokeGlyph::Point& p : g.points) all_lo = std::min<int>(all_lo, p.y), all_hi = std::max<int>(all_hi, p.y);
    if (all_lo > all_hi) all_lo = all_hi = 0;
    f.top = y_range(f, "ABCDEFGHIKLMNOPRSTUVWXYZ0123456789", lo, hi) ? lo : all_lo;
    f.baseline = y_range(f, "HIEFLTXZ", lo, hi) ? hi : all_hi;
    f.bottom = y_range(f, "gjpqy", lo, hi) ? std::max(hi, f.baseline) : all_hi;
    f.top = std::min(f.top, f.baseline);
}

}  // namespace

const StrokeGlyph* StrokeFont::glyph(unsigned char c) const {
    std::size_t i = std::size_t(c) - kFirst;
    if (c < kFirst || i >= glyphs.size()) i = 0;
    return glyphs.empty() ? nullptr : &glyphs[i];
}

std::optional<StrokeFont> parse_stroke_font(const std::uint8_t* data, std::size_t n) {
    if (!data) return std::nullopt;
    Reader r(data, n);
    StrokeFont f;
    for (;;) {
        r.skip_blank_lines();
        if (r.done()) break;
        if (int(f.glyphs.size()) == StrokeFont::kMaxGlyphs) return std::nullopt;
        StrokeGlyph g;
        if (!read_glyph(r, g)) return std::nullopt;
        f.glyphs.push_back(std::move(g));
    }
    if (f.glyphs.empty()) return std::nullopt;
    measure(f);
    return f;
}

}  // namespace bgi
