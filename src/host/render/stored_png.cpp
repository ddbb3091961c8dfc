#include "host/render/stored_png.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace host {
namespace {

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

class Bytes {
public:
    std::vector<std::uint8_t> out;

    void byte(std::uint8_t b) { out.push_back(b); }
    void big32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) byte(std::uint8_t(v >> shift));
    }
    void little16(std::uint16_t v) {
        byte(std::uint8_t(v));
        byte(std::uint8_t(v >> 8));
    }
    // A chunk: length, type, data, and the CRC of type and data.
    void chunk(std::string_view type, const std::vector<std::uint8_t>& data) {
        big32(std::uint32_t(data.size()));
        const std::size_t crc_from = out.size();
        out.insert(out.end(), type.begin(), type.end());
        out.insert(out.end(), data.begin(), data.end());
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = crc_from; i < out.size(); ++i) crc = kCrcTable[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
        big32(crc ^ 0xFFFFFFFFu);
    }
};

// The rows, each with filter 0 before it, as a zlib stream of stored blocks.
std::vector<std::uint8_t> stored_zlib(const Image& img) {
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(img.height) * (1 + std::size_t(img.width) * 3));
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < img.width; ++x) {
            const std::uint32_t p = img.at(x, y);
            raw.push_back(std::uint8_t(p >> 16));
            raw.push_back(std::uint8_t(p >> 8));
            raw.push_back(std::uint8_t(p));
        }
    }
    constexpr std::size_t kBlock = 65535;  // the most a stored block holds
    Bytes z;
    z.byte(0x78);  // deflate, 32 KB window
    z.byte(0x01);  // no dictionary, fastest; (0x78 << 8 | 0x01) % 31 == 0
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        z.byte(at + n == raw.size() ? 1 : 0);  // BFINAL, BTYPE 00
        z.little16(std::uint16_t(n));
        z.little16(std::uint16_t(~n));
        z.out.insert(z.out.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, reduced every 5552 bytes (the
    // most that cannot overflow 32 bits).
    std::uint32_t a = 1, b = 0;
    for (std::size_t from = 0; from < raw.size(); from += 5552) {
        const std::size_t to = std::min(raw.size(), from + 5552);
        for (std::size_t i = from; i < to; ++i) {
            a += raw[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    z.big32(b << 16 | a);
    return std::move(z.out);
}

}  // namespace

std::vector<std::uint8_t> stored_png(const Image& img) {
    Bytes png;
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::uint8_t b : kSignature) png.byte(b);
    Bytes header;
    header.big32(std::uint32_t(img.width));
    header.big32(std::uint32_t(img.height));
    for (std::uint8_t b : {8, 2, 0, 0, 0}) header.byte(b);  // 8 bits, RGB, deflate, filter 0, no interlace
    png.chunk("IHDR", header.out);
    png.chunk("IDAT", stored_zlib(img));
    png.chunk("IEND", {});
    return std::move(png.out);
}

}  // namespace host
