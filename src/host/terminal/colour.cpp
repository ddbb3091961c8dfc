#include "host/terminal/colour.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace host::terminal {
namespace {

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int nearest_level(int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (std::abs(kCubeLevels[i] - v) < std::abs(kCubeLevels[best] - v)) best = i;
    return best;
}

int distance(Rgb a, int r, int g, int b) {
    int dr = a.r - r, dg = a.g - g, db = a.b - b;
    return dr * dr + dg * dg + db * db;
}

void append_number(std::string& out, int v) {
    char buf[8];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

}  // namespace

ColourMode colour_mode_from_env(const char* colorterm) {
    if (!colorterm) return ColourMode::Palette256;
    std::string_view v(colorterm);
    return v == "truecolor" || v == "24bit" ? ColourMode::TrueColour : ColourMode::Palette256;
}

int nearest_xterm256(Rgb c) {
    int r = nearest_level(c.r), g = nearest_level(c.g), b = nearest_level(c.b);
    int cube = 16 + 36 * r + 6 * g + b;
    int cube_d = distance(c, kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]);
    // Grey ramp 232-255: 8, 18, ..., 238.
    int avg = (c.r + c.g + c.b) / 3;
    int step = avg < 8 ? 0 : (avg > 238 ? 23 : (avg - 8 + 5) / 10);
    int grey = 8 + 10 * step;
    return distance(c, grey, grey, grey) < cube_d ? 232 + step : cube;
}

void append_sgr_colour(std::string& out, bool background, Rgb c, ColourMode mode) {
    out += background ? "48;" : "38;";
    if (mode == ColourMode::TrueColour) {
        out += "2;";
        append_number(out, c.r);
        out += ';';
        append_number(out, c.g);
        out += ';';
        append_number(out, c.b);
    } else {
        out += "5;";
        append_number(out, nearest_xterm256(c));
    }
}

}  // namespace host::terminal
