// PNG files of pictures (snapshots, and reading them back in tests).
#pragma once
#include <string>

#include "files/durability.h"
#include "host/render/image.h"

namespace host {

// Writes `img` as a PNG (png_encoder.h), whole or not at all. On failure
// returns false with a message.
bool write_png(const std::string& path, const Image& img, std::string& error,
               files::Durability durability = files::Durability::durable);

// Reads any PNG as RGB (alpha dropped). On failure returns false with a
// message and leaves `img` unchanged.
bool read_png(const std::string& path, Image& img, std::string& error);

}  // namespace host
