// PNG files of 16-colour pictures, in memory.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/brx_img/image_file.h"

namespace imgfile {

// Reads a PNG whose every pixel is an opaque colour of the standard VGA
// palette. On failure returns false with what is wrong in `error`.
bool picture_from_png(std::span<const std::uint8_t> png, Picture& picture, std::string& error);

// A palette PNG of the picture, with the sixteen colours.
bool png_from_picture(const Picture& picture, std::vector<std::uint8_t>& png, std::string& error);

}  // namespace imgfile
