// The graphics library's image block, as getimage() makes it and putimage()
// and the files of the library hold it: a little-endian word width-1, a word
// height-1, the pixels row by row, then two spare bytes. In the 16-colour
// modes a row is four bit planes of (width+7)/8 bytes each (plane 0 first,
// the leftmost pixel in a byte's top bit); in the 256-colour mode a byte a
// pixel.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace formats {

enum class Layout { Planes16, Bytes256 };

// A picture's width and height in pixels; 0 by 0 asks for any shape.
struct Shape {
    int width = 0;
    int height = 0;
    bool any() const { return width == 0 && height == 0; }
    bool operator==(const Shape&) const = default;
};

inline constexpr std::size_t kBlockHeader = 4;
inline constexpr std::size_t kBlockTrailer = 2;
// The header's words describe sides of 1 to 65536 pixels.
inline constexpr int kMaxBlockSide = 0x10000;
// The most a block kept in a file may take: every kind keeps its length in
// a 16-bit word somewhere (a bitmap's size, a window's background).
inline constexpr std::size_t kMaxFileBlock = 0xFFFF;

// The bytes of one plane of a row of `width` pixels.
constexpr std::size_t plane_bytes(int width) { return (std::size_t(width) + 7) / 8; }

// The bytes of one row of a block.
constexpr std::size_t block_row_bytes(int width, Layout layout) {
    return layout == Layout::Planes16 ? plane_bytes(width) * 4 : std::size_t(width);
}

// The whole length of a block of width x height, header and spare bytes
// included (what imagesize() reports); 0 for a shape no header describes
// or whose length does not fit imagesize()'s 32 bits.
constexpr std::size_t block_length(int width, int height, Layout layout) {
    if (width < 1 || height < 1 || width > kMaxBlockSide || height > kMaxBlockSide) return 0;
    const std::uint64_t n = kBlockHeader + std::uint64_t(block_row_bytes(width, layout)) * std::uint64_t(height) + kBlockTrailer;
    return n > 0xFFFFFFFFu ? 0 : std::size_t(n);
}

// The bytes of the pixels alone, between the header and the spare bytes.
constexpr std::size_t block_pixel_bytes(int width, int height, Layout layout) {
    const std::size_t n = block_length(width, height, layout);
    return n ? n - kBlockHeader - kBlockTrailer : 0;
}

// The shape the header at the start of `bytes` describes; 0 by 0 when
// fewer than four bytes are there. (Inline: putimage reads it each call.)
inline Shape block_shape(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kBlockHeader) return {};
    return {int(unsigned(bytes[0]) | unsigned(bytes[1]) << 8) + 1, int(unsigned(bytes[2]) | unsigned(bytes[3]) << 8) + 1};
}

// Writes the header of a width x height block at `out` (four bytes).
inline void put_block_header(std::uint8_t* out, int width, int height) {
    const unsigned w = unsigned(width - 1), h = unsigned(height - 1);
    out[0] = std::uint8_t(w & 0xFF), out[1] = std::uint8_t(w >> 8 & 0xFF);
    out[2] = std::uint8_t(h & 0xFF), out[3] = std::uint8_t(h >> 8 & 0xFF);
}

// The length of the block at the start of `bytes` when its header was read,
// the length it describes is all there, and (unless `want` is 0 by 0) it has
// exactly that shape; else 0. Bytes after the block are not looked at.
std::size_t check_block(std::span<const std::uint8_t> bytes, Layout layout, Shape want = {});

// A picture of colour numbers 0-15, row by row from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h)) {}
    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint8_t& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool operator==(const Picture&) const = default;
};

// The pixels of a 16-colour block that check_block() accepted.
Picture decode_planes16(std::span<const std::uint8_t> block);

// Appends the 16-colour block of the `width` columns of `picture` from
// column `x0` on (the whole picture by default).
void append_planes16(std::vector<std::uint8_t>& out, const Picture& picture, int x0 = 0, int width = -1);

}  // namespace formats
