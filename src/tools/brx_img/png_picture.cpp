// Read through libpng's simplified interface, which keeps libpng's error
// handling (longjmp) inside libpng; written through the library's one
// PNG encoder.
#include "tools/brx_img/png_picture.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "host/render/png_encoder.h"
#include "tools/brx_img/vga_palette.h"

namespace imgfile {
namespace {

std::string hex(std::uint32_t rgb) {
    char s[8];
    std::snprintf(s, sizeof s, "#%06X", unsigned(rgb & 0xFFFFFF));
    return s;
}

std::string at_text(std::size_t i, png_uint_32 width) {
    return "(" + std::to_string(i % width) + ", " + std::to_string(i / width) + ")";
}

// The pixels as RGBA. A palette picture is read as its indices first, so
// that an index past the end of its palette (which libpng would quietly
// show as black) is refused.
bool read_pixels(png_image& png, std::vector<std::uint8_t>& rgba, std::string& error) {
    const bool palette = png.format & PNG_FORMAT_FLAG_COLORMAP;
    std::vector<std::uint8_t> indices;
    std::uint8_t colourmap[256 * 4];
    png.format = palette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    std::vector<std::uint8_t>& into = palette ? indices : rgba;
    into.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, into.data(), 0, palette ? colourmap : nullptr)) {
        error = std::string("corrupt PNG file: ") + (png.message[0] ? png.message : "cannot decode it");
        png_image_free(&png);
        return false;
    }
    if (!palette) return true;
    rgba.resize(indices.size() * 4);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= png.colormap_entries) {
            error = "pixel " + at_text(i, png.width) + " is colour " + std::to_string(indices[i]) + " of a palette of " +
                    std::to_string(png.colormap_entries);
            return false;
        }
        std::memcpy(&rgba[4 * i], &colourmap[4 * indices[i]], 4);
    }
    return true;
}

}  // namespace

bool picture_from_png(std::span<const std::uint8_t> bytes, Picture& picture, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        error = std::string("not a PNG file we can read: ") + (png.message[0] ? png.message : "unknown format");
        return false;
    }
    // Refused by the header, before a byte is decoded: no kind holds a
    // picture whose image block would pass 65535 bytes.
    const bool too_wide = png.width > png_uint_32(formats::kMaxBlockSide) || png.height > png_uint_32(formats::kMaxBlockSide);
    if (too_wide || block_size(int(png.width), int(png.height)) > kMaxBlock) {
        error = "picture too large (" + std::to_string(png.width) + "x" + std::to_string(png.height) +
                "): no image file holds more than 65535 bytes of it";
        png_image_free(&png);
        return false;
    }
    std::vector<std::uint8_t> rgba;
    if (!read_pixels(png, rgba, error)) return false;
    Picture result(int(png.width), int(png.height));
    std::size_t bad = 0, first_bad = 0;
    std::string first_why;
    for (std::size_t i = 0; i < result.pixels.size(); ++i) {
        const std::uint8_t* p = &rgba[4 * i];
        const std::uint32_t rgb = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        const auto colour = p[3] == 255 ? vga_colour_number(rgb) : std::nullopt;
        if (colour) {
            result.pixels[i] = *colour;
            continue;
        }
        if (bad++ == 0) {
            first_bad = i;
            first_why = p[3] != 255 ? "is not opaque" : "is " + hex(rgb);
        }
    }
    if (bad) {
        error = "pixel " + at_text(first_bad, png.width) + " " + first_why +
                ", not one of the 16 colours of the standard VGA palette";
        if (bad > 1) error += " (and " + std::to_string(bad - 1) + " more such pixels)";
        return false;
    }
    picture = std::move(result);
    return true;
}

bool png_from_picture(const Picture& picture, std::vector<std::uint8_t>& out, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0) {
        error = "no picture to write";
        return false;
    }
    std::vector<std::uint8_t> indices(picture.pixels.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = picture.pixels[i] & 0x0F;
    out = host::encode_png(host::PalettePicture{picture.width, picture.height, indices, kVgaColours});
    if (out.empty()) {
        error = "cannot make the PNG";
        return false;
    }
    return true;
}

}  // namespace imgfile
