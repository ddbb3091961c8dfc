#include "formats/image_block.h"

namespace formats {
std::size_t check_block(std::span<const std::uint8_t> bytes, Layout layout, Shape want) {
    if (bytes.size() < kBlockHeader) return 0;
    const Shape shape = block_shape(bytes);
    if (!want.any() && shape != want) return 0;
    const std::size_t length = block_length(shape.width, shape.height, layout);
    return length <= bytes.size() ? length : 0;
}

Picture decode_planes16(std::span<const std::uint8_t> block) {
    const Shape shape = block_shape(block);
    Picture pic(shape.width, shape.height);
    const std::size_t groups = plane_bytes(pic.width);
    std::size_t row = kBlockHeader;
    for (int y = 0; y < pic.height; ++y, row += groups * 4)
        for (int x = 0; x < pic.width; ++x) {
            std::uint8_t c = 0;
            for (int plane = 0; plane < 4; ++plane)
                if (block[row + std::size_t(plane) * groups + std::size_t(x) / 8] & (0x80 >> (x % 8)))
                    c |= std::uint8_t(1 << plane);
            pic.at(x, y) = c;
        }
    return pic;
}

void append_planes16(std::vector<std::uint8_t>& out, const Picture& pic, int x0, int width) {
    if (width < 0) width = pic.width - x0;
    const std::size_t start = out.size();
    out.resize(start + kBlockHeader);
    put_block_header(out.data() + start, width, pic.height);
    const std::size_t groups = plane_bytes(width);
    for (int y = 0; y < pic.height; ++y)
        for (int plane = 0; plane < 4; ++plane)
            for (std::size_t g = 0; g < groups; ++g) {
                std::uint8_t byte = 0;
                for (int k = 0; k < 8; ++k) {
                    const int x = int(g) * 8 + k;
                    if (x < width && (pic.at(x0 + x, y) >> plane & 1)) byte |= std::uint8_t(0x80 >> k);
                }
                out.push_back(byte);
            }
    out.insert(out.end(), kBlockTrailer, 0);
}

}  // namespace formats
