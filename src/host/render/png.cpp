// PNG files through libpng's simplified interface, which keeps libpng's
// error handling (longjmp) inside libpng.
#include "host/render/png.h"

#include <png.h>

#include <cstring>

#include "files/whole_file_writer.h"

namespace host {
namespace {

// Larger pictures than any mode shows are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

bool write_png(const std::string& path, const Image& img, std::string& error) {
    if (img.width <= 0 || img.height <= 0 || img.pixels.size() != std::size_t(img.width) * img.height) {
        error = path + ": no picture to write";
        return false;
    }
    std::vector<std::uint8_t> rgb(img.pixels.size() * 3);
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        const std::uint32_t p = img.pixels[i];
        rgb[3 * i] = std::uint8_t(p >> 16);
        rgb[3 * i + 1] = std::uint8_t(p >> 8);
        rgb[3 * i + 2] = std::uint8_t(p);
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(img.width);
    png.height = png_uint_32(img.height);
    png.format = PNG_FORMAT_RGB;
    // Encoded in memory, then written whole: a snapshot or a screenshot is
    // never left half made.
    png_alloc_size_t size = 0;
    std::vector<std::uint8_t> bytes;
    bool made = png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr);
    if (made) {
        bytes.resize(size);
        made = png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr);
    }
    if (!made) {
        error = path + ": " + (png.message[0] ? png.message : "cannot make the PNG picture");
        png_image_free(&png);
        return false;
    }
    files::FileError e;
    if (!files::write_whole_file(path, bytes.data(), size, e)) {
        error = "cannot write " + path + ": " + files::describe(e);
        return false;
    }
    return true;
}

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
