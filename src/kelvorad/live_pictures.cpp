#include "kelvorad/live_pictures.h"

#include <cstring>
#include <new>

#include "bgi/graphics.h"

namespace kel {

ImageBlock picture_block(const Picture& p) {
    if (p.width <= 0 || p.height <= 0) return nullptr;
    std::vector<std::uint8_t> bytes;
    formats::append_planes16(bytes, p);
    ImageBlock block(new (std::nothrow) std::uint8_t[bytes.size()]);
    if (block) std::memcpy(block.get(), bytes.data(), bytes.size());
    return block;
}

void LiveButton::place_at(int16_t x, int16_t y) {
    init(x, y, "", 1);  // no such file: a bare face of the image button's size
}

void PreviewIcon::set(const Document& doc) {
    for (auto& f : frames) f.reset();
    last = -1;
    for (int i = 0; i < doc.count() && i < kMaxFrames; ++i) {
        frames[i] = picture_block(doc.frames[std::size_t(i)].pixels);
        last = int16_t(i);
    }
}

}  // namespace kel
