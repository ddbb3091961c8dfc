// Colours on the terminal: 24-bit SGR, or the nearest of xterm's 256.
#pragma once
#include <cstdint>
#include <string>

#include "pc/vga.h"

namespace host::terminal {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A DAC entry (6 bits a component) at 8 bits a component, as the VGA's
// converter shows it: 63 becomes 255.
constexpr std::uint8_t dac_to_8bit(std::uint8_t v) {
    v &= 0x3F;
    return std::uint8_t((v << 2) | (v >> 4));
}
constexpr Rgb to_rgb(pc::Rgb6 c) { return {dac_to_8bit(c.r), dac_to_8bit(c.g), dac_to_8bit(c.b)}; }

enum class ColourMode { TrueColour, Palette256 };

// The terminal's colour depth from the environment: truecolour when
// COLORTERM says "truecolor" or "24bit".
ColourMode colour_mode_from_env(const char* colorterm);

// The xterm-256 index nearest to `c` (the 6x6x6 cube or the grey ramp).
int nearest_xterm256(Rgb c);

// Appends the SGR parameters that set the foreground (38) or background
// (48) to `c`, e.g. "38;2;255;85;85" or "48;5;203".
void append_sgr_colour(std::string& out, bool background, Rgb c, ColourMode mode);

}  // namespace host::terminal
