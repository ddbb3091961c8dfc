// Reading PNG files, through libpng's simplified interface, which keeps
// libpng's error handling (longjmp) inside libpng.
#include "host/render/png.h"

#include <png.h>

#include <cstring>

namespace host {
namespace {

// Larger pictures than any mode shows are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

bool read_png(const std::string& path, Image& img, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = path + ": " + (png.message[0] ? png.message : "cannot read the PNG file");
        return false;
    }
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        error = path + ": picture too large (" + std::to_string(png.width) + "x" + std::to_string(png.height) + ")";
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
        error = path + ": " + (png.message[0] ? png.message : "corrupt PNG file");
        png_image_free(&png);
        return false;
    }
    Image result;
    result.resize(int(png.width), int(png.height));
    for (std::size_t i = 0; i < result.pixels.size(); ++i)
        result.pixels[i] = std::uint32_t(rgb[3 * i]) << 16 | std::uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    img = std::move(result);
    return true;
}

}  // namespace host
