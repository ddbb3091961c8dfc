// The readers of brx-img, from any bytes. The first byte picks the reader
// (0 a button file, 1 an icon file, 2 a bitmap file, 3 a PNG picture); the
// rest, copied into a buffer of exactly their size, is the file.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

#include "tools/brx_img/image_file.h"
#include "tools/brx_img/png_picture.h"

using namespace imgfile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int reader = data[0] % 4;
    const std::size_t n = size - 1;
    auto bytes = std::make_unique<std::uint8_t[]>(n ? n : 1);
    if (n) std::memcpy(bytes.get(), data + 1, n);
    const std::span<const std::uint8_t> file(bytes.get(), n);
    if (reader == 3) {
        Picture p;
        std::string error;
        if (picture_from_png(file, p, error)) {
            for (std::uint8_t c : p.pixels)
                if (c > 15) __builtin_trap();
            std::vector<std::uint8_t> png;
            Picture again;
            if (!png_from_picture(p, png, error) || !picture_from_png(png, again, error) || !(again == p))
                __builtin_trap();
        }
        return 0;
    }
    const Kind kind = reader == 0 ? Kind::Button : reader == 1 ? Kind::Icon : Kind::Bitmap;
    const Parsed parsed = parse(file, kind);
    if (!parsed.contents) {
        if (parsed.error.empty()) __builtin_trap();
        return 0;
    }
    // What was read makes the same pictures again.
    const Encoded encoded = encode(side_by_side(parsed.contents->frames), kind);
    if (encoded.bytes.empty() || encoded.bytes.size() > n) __builtin_trap();
    const Parsed again = parse(encoded.bytes, kind);
    if (!again.contents || again.contents->frames != parsed.contents->frames) __builtin_trap();
    return 0;
}
