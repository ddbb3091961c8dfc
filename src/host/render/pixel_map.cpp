#include "host/render/pixel_map.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define BRIX_X86 1
#endif

namespace host {
namespace {

std::uint32_t colour_of(const SixteenColours& c, std::uint8_t v) {
    v &= 15;
    return std::uint32_t(c.planes[0][v]) | std::uint32_t(c.planes[1][v]) << 8 | std::uint32_t(c.planes[2][v]) << 16 |
           std::uint32_t(c.planes[3][v]) << 24;
}

#if BRIX_X86
// A whole page is larger than the caches, so its colours go out past them
// (no reading the picture in first), from a 16-byte boundary of the
// output. A few lines go through the caches: the fence that ends a stream
// waits for it to reach memory, which costs a few lines more than it
// saves (drawing lines one at a time over the screen cost twice as much
// streamed).
constexpr std::size_t kStreamFrom = 64 * 1024;  // pixels

template <bool Stream>
void store(__m128i* at, __m128i v) {
    if constexpr (Stream)
        _mm_stream_si128(at, v);
    else
        _mm_store_si128(at, v);
}

std::size_t to_boundary(const std::uint32_t* dst, std::size_t n) {
    std::size_t i = 0;
    while (i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 15)) ++i;
    return i;
}

// Sixteen pixel values pick byte b of their colours from plane b at once;
// the four planes' bytes interleaved give the sixteen colours.
template <bool Stream>
__attribute__((target("ssse3"))) std::size_t shuffle_sixteen(const std::uint8_t* src, std::uint32_t* dst, std::size_t i,
                                                             std::size_t n, const SixteenColours& c) {
    const auto plane = [&](int b) { return _mm_load_si128(reinterpret_cast<const __m128i*>(c.planes[std::size_t(b)].data())); };
    const __m128i p0 = plane(0), p1 = plane(1), p2 = plane(2), p3 = plane(3);
    const __m128i low_bits = _mm_set1_epi8(15);
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), low_bits);
        const __m128i b0 = _mm_shuffle_epi8(p0, v), b1 = _mm_shuffle_epi8(p1, v);
        const __m128i b2 = _mm_shuffle_epi8(p2, v), b3 = _mm_shuffle_epi8(p3, v);
        const __m128i lo01 = _mm_unpacklo_epi8(b0, b1), hi01 = _mm_unpackhi_epi8(b0, b1);
        const __m128i lo23 = _mm_unpacklo_epi8(b2, b3), hi23 = _mm_unpackhi_epi8(b2, b3);
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        store<Stream>(out + 0, _mm_unpacklo_epi16(lo01, lo23));
        store<Stream>(out + 1, _mm_unpackhi_epi16(lo01, lo23));
        store<Stream>(out + 2, _mm_unpacklo_epi16(hi01, hi23));
        store<Stream>(out + 3, _mm_unpackhi_epi16(hi01, hi23));
    }
    if constexpr (Stream) _mm_sfence();
    return i;
}

const bool can_shuffle = __builtin_cpu_supports("ssse3");
#endif

#if BRIX_X86
template <bool Stream>
std::size_t map_fours(const std::uint8_t* src, std::uint32_t* dst, std::size_t i, std::size_t n,
                      const std::array<std::uint32_t, 256>& lut) {
    for (; i + 4 <= n; i += 4) {
        const __m128i four = _mm_set_epi32(int(lut[src[i + 3]]), int(lut[src[i + 2]]), int(lut[src[i + 1]]),
                                           int(lut[src[i]]));
        store<Stream>(reinterpret_cast<__m128i*>(dst + i), four);
    }
    if constexpr (Stream) _mm_sfence();
    return i;
}
#endif

}  // namespace

void map_pixels(const std::uint8_t* src, std::uint32_t* dst, std::size_t n, const std::array<std::uint32_t, 256>& lut) {
    std::size_t i = 0;
#if BRIX_X86
    for (const std::size_t start = to_boundary(dst, n); i < start; ++i) dst[i] = lut[src[i]];
    i = n >= kStreamFrom ? map_fours<true>(src, dst, i, n, lut) : map_fours<false>(src, dst, i, n, lut);
#endif
    for (; i < n; ++i) dst[i] = lut[src[i]];
}

void SixteenColours::set(const std::array<std::uint32_t, 256>& lut) {
    for (std::size_t v = 0; v < 16; ++v)
        for (std::size_t b = 0; b < 4; ++b) planes[b][v] = std::uint8_t(lut[v] >> (8 * b));
}

void map_sixteen_colours(const std::uint8_t* src, std::uint32_t* dst, std::size_t n, const SixteenColours& colours) {
    std::size_t i = 0;
#if BRIX_X86
    if (can_shuffle) {
        for (const std::size_t start = to_boundary(dst, n); i < start; ++i) dst[i] = colour_of(colours, src[i]);
        i = n >= kStreamFrom ? shuffle_sixteen<true>(src, dst, i, n, colours)
                             : shuffle_sixteen<false>(src, dst, i, n, colours);
    }
#endif
    for (; i < n; ++i) dst[i] = colour_of(colours, src[i]);
}

}  // namespace host
