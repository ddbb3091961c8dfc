// The one PNG writer: pictures of the screen and of image files, encoded in
// memory for speed (rows unfiltered, zlib's fastest level, or stored in a
// build without zlib), as the smallest palette picture that holds their
// colours.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "host/render/image.h"
#include "host/render/png_deflate.h"

namespace host {

// A picture of palette numbers: `indices` row by row, each below
// colours.size(), which is 1 to 256 (0x00RRGGBB).
struct PalettePicture {
    int width = 0, height = 0;
    std::span<const std::uint8_t> indices;
    std::span<const std::uint32_t> colours;
};

// The PNG file of `picture`: 1, 2, 4 or 8 bits a pixel, the fewest that
// number its colours. Empty when the picture is empty or inconsistent.
std::vector<std::uint8_t> encode_png(const PalettePicture& picture, Deflate how = Deflate::fastest);

// The PNG file of `img`: a palette picture when it has at most 256 colours
// (every screen of the PC), else 8-bit RGB. Empty when `img` is empty.
std::vector<std::uint8_t> encode_png(const Image& img, Deflate how = Deflate::fastest);

}  // namespace host
