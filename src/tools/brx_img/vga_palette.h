// The sixteen colours of the standard VGA palette, as 8-bit RGB (the DAC's
// 6-bit intensities 0, 21, 42 and 63 scaled to 0, 85, 170 and 255).
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace imgfile {

inline constexpr std::array<std::uint32_t, 16> kVgaColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colour number of an RGB value, when it is one of the sixteen.
inline std::optional<std::uint8_t> vga_colour_number(std::uint32_t rgb) {
    for (std::size_t i = 0; i < kVgaColours.size(); ++i)
        if (kVgaColours[i] == rgb) return std::uint8_t(i);
    return std::nullopt;
}

}  // namespace imgfile
