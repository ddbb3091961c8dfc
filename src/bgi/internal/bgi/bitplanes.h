// Conversions between bits (the leftmost pixel in the most significant bit,
// as in glyphs, fill patterns and image planes) and pixel bytes, eight at a
// time in a 64-bit word whose lowest byte is the leftmost pixel.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

namespace bgi {

static_assert(std::endian::native == std::endian::little, "pixel words assume a little-endian host");

// Byte k of kSpread[b] is 0xFF when bit 7-k of b is set, else 0.
inline constexpr std::array<std::uint64_t, 256> kSpread = [] {
    std::array<std::uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            if (b >> (7 - k) & 1) t[std::size_t(b)] |= std::uint64_t(0xFF) << (8 * k);
    return t;
}();

constexpr std::uint64_t kLowBits = 0x0101010101010101ull;

// The byte of bit `plane` of eight pixels, the leftmost in bit 7.
inline std::uint8_t gather_plane(std::uint64_t pixels, int plane) {
    std::uint64_t bits = (pixels >> plane) & kLowBits;
    return std::uint8_t((bits * 0x8040201008040201ull) >> 56);
}

// Eight pixels from their four plane bytes.
inline std::uint64_t spread_planes(std::uint8_t p0, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3) {
    return (kSpread[p0] & kLowBits) | (kSpread[p1] & (kLowBits << 1)) | (kSpread[p2] & (kLowBits << 2)) |
           (kSpread[p3] & (kLowBits << 3));
}

}  // namespace bgi
