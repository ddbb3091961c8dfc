#include "host/render/png_deflate.h"

#include <algorithm>

#if BRIX_ZLIB
#include <zlib.h>
#endif

namespace host {
namespace {

void big32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void little16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

// Adler-32, reduced every 5552 bytes (the most that cannot overflow 32 bits).
std::uint32_t adler32_of(const std::vector<std::uint8_t>& raw) {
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
    return b << 16 | a;
}

std::vector<std::uint8_t> stored(const std::vector<std::uint8_t>& raw) {
    constexpr std::size_t kBlock = 65535;  // the most a stored block holds
    std::vector<std::uint8_t> z;
    z.reserve(raw.size() + raw.size() / kBlock * 5 + 11);
    z.push_back(0x78);  // deflate, 32 KB window
    z.push_back(0x01);  // no dictionary, fastest; (0x78 << 8 | 0x01) % 31 == 0
    std::size_t at = 0;
    do {
        const std::size_t n = std::min(kBlock, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);  // BFINAL, BTYPE 00
        little16(z, n);
        little16(z, ~n & 0xFFFF);
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
        at += n;
    } while (at < raw.size());
    big32(z, adler32_of(raw));
    return z;
}

#if BRIX_ZLIB
// A screen's long runs and repeated glyphs shrink severalfold even so.
std::vector<std::uint8_t> fastest(const std::vector<std::uint8_t>& raw) {
    z_stream z{};
    std::vector<std::uint8_t> out;
    if (raw.size() > 0xFFFFFFFFu / 2 || deflateInit(&z, 1) != Z_OK) return out;
    out.resize(deflateBound(&z, uLong(raw.size())));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = uInt(raw.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    const bool whole = deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(whole ? z.total_out : 0);
    deflateEnd(&z);
    return out;
}
#endif

}  // namespace

std::vector<std::uint8_t> zlib_stream(const std::vector<std::uint8_t>& raw, Deflate how) {
#if BRIX_ZLIB
    if (how == Deflate::fastest) return fastest(raw);
#endif
    (void)how;
    return stored(raw);
}

}  // namespace host
