// The icon editor's reader of its files, from any bytes. The first byte
// picks the format the file's name would ask for (0 an icon, 1 a button,
// 2 a bitmap); the rest, copied into a buffer of exactly their size, is
// the file.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "kelvorad/image_io.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Format format = data[0] % 3 == 0 ? Format::Icon : data[0] % 3 == 1 ? Format::Button : Format::Bitmap;
    const std::size_t n = size - 1;
    auto bytes = std::make_unique<std::uint8_t[]>(n ? n : 1);
    if (n) std::memcpy(bytes.get(), data + 1, n);
    const std::span<const std::uint8_t> file(bytes.get(), n);
    const Opened opened = decode_file(file, format);
    if (!opened.document) {
        if (opened.message.empty()) __builtin_trap();
        return 0;
    }
    const Document& doc = *opened.document;
    if (doc.count() < 1 || doc.count() > kMaxFrames || doc.width() > kMaxSide || doc.height() > kMaxSide)
        __builtin_trap();
    // Saved unchanged, a file gives back the bytes it was read from, up to
    // what a reader ignores after them; an icon's count word then says how
    // many frames were read.
    const std::vector<std::uint8_t> saved = encode_file(doc);
    const std::size_t count = doc.format == Format::Icon ? 2 : 0;
    if (saved.size() > n || std::memcmp(saved.data() + count, file.data() + count, saved.size() - count) != 0)
        __builtin_trap();
    if (count && unsigned(saved[0] | saved[1] << 8) != unsigned(doc.count() - 1)) __builtin_trap();
    const Opened again = decode_file(saved, doc.format == Format::SmallIcon ? Format::Icon : format);
    if (!again.document || again.document->frames != doc.frames) __builtin_trap();
    return 0;
}
