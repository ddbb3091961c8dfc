// The bytes of a PNG file made without a compressor: the picture in stored
// (uncompressed) deflate blocks. Larger than libpng's, read by every PNG
// reader; what a build without zlib writes its snapshots with.
#pragma once
#include <cstdint>
#include <vector>

#include "host/render/image.h"

namespace host {

// An 8-bit RGB PNG of `img` (which must have pixels).
std::vector<std::uint8_t> stored_png(const Image& img);

}  // namespace host
