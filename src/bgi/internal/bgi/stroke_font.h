// A stroked (vector) font: glyphs made of pen strokes on a grid, scaled to
// any size when drawn. Read from the Hershey text form: one glyph a record,
//   NNNNN CCC LR xyxyxy...
// a five-column glyph number, a three-column count of coordinate pairs, then
// the pairs as characters ('R' is 0): first the glyph's left and right
// bounds, then its points, " R" lifting the pen. Records may wrap onto
// following lines. The glyphs stand for the characters from 32 (space) on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace bgi {

struct StrokeGlyph {
    std::int8_t left = 0, right = 0;   // bounds: the advance is right - left
    // Points in glyph units, y downward; a point with pen_up set starts a
    // new stroke.
    struct Point {
        std::int8_t x, y;
        bool pen_up;
    };
    std::vector<Point> points;
    std::int8_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;  // the points' extent (0 when there are none)
    int advance() const { return right - left; }
};

// The pixels of one glyph at one whole scale, as runs along its rows,
// relative to where the glyph's origin falls on the screen.
struct GlyphRuns {
    struct Run {
        std::int16_t dy, dx, length;
    };
    std::vector<Run> runs;
    bool made = false;
};

struct StrokeFont {
    static constexpr int kFirst = 32;         // the character of glyph 0
    static constexpr int kMaxGlyphs = 256 - kFirst;
    std::vector<StrokeGlyph> glyphs;          // characters kFirst on
    // Vertical metrics in glyph units: the top of the capitals, the
    // baseline and the bottom of the descenders.
    int top = 0, baseline = 0, bottom = 0;

    // The glyph for character c; characters the font lacks take the space.
    const StrokeGlyph* glyph(unsigned char c) const;

    // The glyphs' pixels at each small whole scale and direction they were
    // drawn at, made as each glyph is first drawn so (a glyph wholly within
    // the clip is then drawn from its runs, not stroke by stroke).
    static constexpr int kMaxRunScale = 4;
    mutable std::vector<GlyphRuns> drawn[kMaxRunScale * kMaxRunScale * 2];
};

// Reads a font from `n` bytes. Never reads past data + n; nullopt when the
// bytes are not a font of this form (no glyph at all, a bad count or
// coordinate, a record cut short) or hold more glyphs than characters.
std::optional<StrokeFont> parse_stroke_font(const std::uint8_t* data, std::size_t n);

}  // namespace bgi
