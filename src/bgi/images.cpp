// Image blocks: imagesize, getimage and putimage with the five operations.
// The layout is described in graphics.h; in the 16-colour modes the pixels
// are kept as bit planes, so blocks match what the EGA/VGA driver stores.
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

#include "bgi/bitplanes.h"
#include "formats/image_block.h"
#include "bgi/raster.h"

namespace {

constexpr std::size_t kHeader = formats::kBlockHeader, kTrailer = formats::kBlockTrailer;

formats::Layout layout() {
    const bgi::State& st = bgi::state();
    return !st.mode || st.mode->colors == 16 ? formats::Layout::Planes16 : formats::Layout::Bytes256;
}

formats::Shape shape_of(const void* bitmap) {
    return formats::block_shape({static_cast<const std::uint8_t*>(bitmap), kHeader});
}

// Eight pixels of screen row y from column x on, 0 off the screen.
std::uint64_t load8(const bgi::Surface& s, int x, int y) {
    std::uint64_t v = 0;
    if (y < 0 || y >= s.height) return 0;
    const std::uint8_t* row = s.row(y);
    if (x >= 0 && x + 8 <= s.width) {
        std::memcpy(&v, row + x, 8);
        return v;
    }
    for (int k = 0; k < 8; ++k)
        if (x + k >= 0 && x + k < s.width) v |= std::uint64_t(row[x + k]) << (8 * k);
    return v;
}

void encode_planar_row(const bgi::Surface& s, int x, int y, int width, std::uint8_t* out) {
    int groups = (width + 7) / 8;
    std::uint8_t *p0 = out, *p1 = out + groups, *p2 = out + 2 * groups, *p3 = out + 3 * groups;
    // Whole groups straight from the page while they lie on the screen.
    bool row_on_screen = y >= 0 && y < s.height && x >= 0 && x < s.width;
    int direct = row_on_screen ? std::min(width / 8, (s.width - x) / 8) : 0;
    const std::uint8_t* src = row_on_screen ? s.row(y) + x : nullptr;
    int g = 0;
#ifdef __SSE2__
    // Sixteen pixels at a time. The bytes of each half are put in reverse
    // order, so that gathering the top bits of all sixteen gives the
    // leftmost pixel of each half in its byte's top bit: two plane bytes,
    // stored as one word. Each plane's bit is shifted to the top in turn.
    for (; g + 2 <= direct; g += 2) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 8 * g));
        v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0x1B), 0x1B);
        v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
        std::uint16_t m0 = std::uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 7)));
        std::uint16_t m1 = std::uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 6)));
        std::uint16_t m2 = std::uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 5)));
        std::uint16_t m3 = std::uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 4)));
        std::memcpy(p0 + g, &m0, 2);
        std::memcpy(p1 + g, &m1, 2);
        std::memcpy(p2 + g, &m2, 2);
        std::memcpy(p3 + g, &m3, 2);
    }
#endif
    for (; g < direct; ++g) {
        std::uint64_t v;
        std::memcpy(&v, src + 8 * g, 8);
        p0[g] = bgi::gather_plane(v, 0);
        p1[g] = bgi::gather_plane(v, 1);
        p2[g] = bgi::gather_plane(v, 2);
        p3[g] = bgi::gather_plane(v, 3);
    }
    for (g = direct; g < groups; ++g) {
        std::uint64_t v = load8(s, x + 8 * g, y);
        int left = width - 8 * g;
        if (left < 8) v &= (std::uint64_t(1) << (8 * left)) - 1;  // pixels past the block are 0
        p0[g] = bgi::gather_plane(v, 0);
        p1[g] = bgi::gather_plane(v, 1);
        p2[g] = bgi::gather_plane(v, 2);
        p3[g] = bgi::gather_plane(v, 3);
    }
}

void encode_chunky_row(const bgi::Surface& s, int x, int y, int width, std::uint8_t* out) {
    std::memset(out, 0, std::size_t(width));
    if (y < 0 || y >= s.height) return;
    int x1 = std::max(x, 0), x2 = std::min(x + width - 1, s.width - 1);
    if (x1 <= x2) std::memcpy(out + (x1 - x), s.row(y) + x1, std::size_t(x2 - x1 + 1));
}

// Combines n pixels of src into dst, eight at a time where it can.
template <typename Op8, typename Op1>
void combine(std::uint8_t* dst, const std::uint8_t* src, std::size_t n, Op8 op8, Op1 op1) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t d, v;
        std::memcpy(&d, dst + i, 8);
        std::memcpy(&v, src + i, 8);
        d = op8(d, v);
        std::memcpy(dst + i, &d, 8);
    }
    for (; i < n; ++i) dst[i] = op1(dst[i], src[i]);
}

void apply(int op, std::uint8_t* dst, const std::uint8_t* src, std::size_t n, std::uint8_t mask) {
    switch (op) {
    case XOR_PUT:
        combine(dst, src, n, [](std::uint64_t d, std::uint64_t v) { return d ^ v; },
                [](std::uint8_t d, std::uint8_t v) { return std::uint8_t(d ^ v); });
        break;
    case OR_PUT:
        combine(dst, src, n, [](std::uint64_t d, std::uint64_t v) { return d | v; },
                [](std::uint8_t d, std::uint8_t v) { return std::uint8_t(d | v); });
        break;
    case AND_PUT:
        combine(dst, src, n, [](std::uint64_t d, std::uint64_t v) { return d & v; },
                [](std::uint8_t d, std::uint8_t v) { return std::uint8_t(d & v); });
        break;
    case NOT_PUT: {
        std::uint64_t m8 = bgi::kLowBits * mask;
        combine(dst, src, n, [m8](std::uint64_t, std::uint64_t v) { return ~v & m8; },
                [mask](std::uint8_t, std::uint8_t v) { return std::uint8_t(~v & mask); });
        break;
    }
    default:
        std::memcpy(dst, src, n);
        break;
    }
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
    if (left > right || top > bottom) return 0;
    const std::int64_t w = std::int64_t(right) - left + 1, h = std::int64_t(bottom) - top + 1;
    if (w > formats::kMaxBlockSide || h > formats::kMaxBlockSide) return 0;  // the header cannot describe it
    return unsigned(formats::block_length(int(w), int(h), layout()));
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
    if (!bitmap || left > right || top > bottom || imagesize(left, top, right, bottom) == 0) return;
    bgi::Surface s;
    if (!bgi::screen_surface(s)) return;
    int w = right - left + 1, h = bottom - top + 1;
    const formats::Layout lay = layout();
    const bool planes = lay == formats::Layout::Planes16;
    auto* out = static_cast<std::uint8_t*>(bitmap);
    formats::put_block_header(out, w, h);
    std::uint8_t* row = out + kHeader;
    std::size_t stride = formats::block_row_bytes(w, lay);
    int x = s.screen_x(left), y = s.screen_y(top);
    for (int r = 0; r < h; ++r, row += stride) {
        if (planes)
            encode_planar_row(s, x, y + r, w, row);
        else
            encode_chunky_row(s, x, y + r, w, row);
    }
    std::memset(row, 0, kTrailer);
}

void putimage(int left, int top, const void* bitmap, int op) {
    if (!bitmap) return;
    bgi::Surface s;
    if (!bgi::surface(s)) return;
    auto* in = static_cast<const std::uint8_t*>(bitmap);
    const formats::Shape shape = shape_of(bitmap);
    const int w = shape.width, h = shape.height;
    const formats::Layout lay = layout();
    const bool planes = lay == formats::Layout::Planes16;
    std::size_t stride = formats::block_row_bytes(w, lay);
    int x = s.screen_x(left), y = s.screen_y(top);
    // The visible columns c0..c1 and rows r0..r1 of the block.
    int c0 = std::max(0, s.clip_left - x), c1 = std::min(w - 1, s.clip_right - x);
    int r0 = std::max(0, s.clip_top - y), r1 = std::min(h - 1, s.clip_bottom - y);
    if (c0 > c1 || r0 > r1) return;
    s.mark(std::int64_t(y) + r0, std::int64_t(y) + r1);
    std::size_t n = std::size_t(c1 - c0 + 1);
    int groups = (w + 7) / 8, g0 = c0 / 8, g1 = c1 / 8;
    static std::vector<std::uint8_t> pixels;
    if (planes && pixels.size() < std::size_t(g1 - g0 + 1) * 8) pixels.resize(std::size_t(g1 - g0 + 1) * 8);
    for (int r = r0; r <= r1; ++r) {
        const std::uint8_t* row = in + kHeader + stride * std::size_t(r);
        const std::uint8_t* src;
        std::uint8_t* dst = s.row(y + r) + x + c0;
        if (planes && op == COPY_PUT && (c0 & 7) == 0) {
            // Copying from a group boundary: the pixels go straight in.
            std::size_t done = 0;
            for (int g = g0; g <= g1; ++g, done += 8) {
                std::uint64_t v = bgi::spread_planes(row[g], row[groups + g], row[2 * groups + g], row[3 * groups + g]);
                if (n - done >= 8)
                    std::memcpy(dst + done, &v, 8);
                else
                    std::memcpy(dst + done, &v, n - done);
            }
            continue;
        }
        if (planes) {
            for (int g = g0; g <= g1; ++g) {
                std::uint64_t v = bgi::spread_planes(row[g], row[groups + g], row[2 * groups + g], row[3 * groups + g]);
                std::memcpy(pixels.data() + std::size_t(g - g0) * 8, &v, 8);
            }
            src = pixels.data() + (c0 - g0 * 8);
        } else {
            src = row + c0;
        }
        apply(op, dst, src, n, s.mask);
    }
}

unsigned imageblocksize(const void* bitmap) {
    if (!bitmap) return 0;
    const formats::Shape shape = shape_of(bitmap);
    return imagesize(0, 0, shape.width - 1, shape.height - 1);
}
