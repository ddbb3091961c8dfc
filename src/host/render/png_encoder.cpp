#include "host/render/png_encoder.h"

#include <array>
#include <cstring>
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

class PngBytes {
public:
    PngBytes() { out_.assign(kSignature.begin(), kSignature.end()); }

    void chunk(std::string_view type, std::span<const std::uint8_t> data) {
        big32(std::uint32_t(data.size()));
        const std::size_t from = out_.size();
        out_.insert(out_.end(), type.begin(), type.end());
        out_.insert(out_.end(), data.begin(), data.end());
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = from; i < out_.size(); ++i) crc = kCrcTable[(crc ^ out_[i]) & 0xFF] ^ (crc >> 8);
        big32(crc ^ 0xFFFFFFFFu);
    }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    void big32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(std::uint8_t(v >> shift));
    }
    std::vector<std::uint8_t> out_;
};

std::array<std::uint8_t, 13> header(int width, int height, int depth, int colour_type) {
    std::array<std::uint8_t, 13> h{};
    for (int i = 0; i < 4; ++i) {
        h[std::size_t(i)] = std::uint8_t(std::uint32_t(width) >> (24 - 8 * i));
        h[std::size_t(4 + i)] = std::uint8_t(std::uint32_t(height) >> (24 - 8 * i));
    }
    h[8] = std::uint8_t(depth);
    h[9] = std::uint8_t(colour_type);  // compression, filter and interlace methods stay 0
    return h;
}

std::vector<std::uint8_t> finish(int width, int height, int depth, int colour_type,
                                 std::span<const std::uint32_t> palette, const std::vector<std::uint8_t>& raw,
                                 Deflate how) {
    const std::vector<std::uint8_t> data = zlib_stream(raw, how);
    if (data.empty()) return {};
    PngBytes png;
    png.chunk("IHDR", header(width, height, depth, colour_type));
    if (!palette.empty()) {
        std::vector<std::uint8_t> plte;
        for (std::uint32_t c : palette) {
            plte.push_back(std::uint8_t(c >> 16));
            plte.push_back(std::uint8_t(c >> 8));
            plte.push_back(std::uint8_t(c));
        }
        png.chunk("PLTE", plte);
    }
    png.chunk("IDAT", data);
    png.chunk("IEND", {});
    return png.take();
}

int bits_for(std::size_t colours) { return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8; }

// Rows of `depth`-bit palette numbers, packed from the high bits, each after its filter byte.
std::vector<std::uint8_t> packed_rows(const std::uint8_t* indices, int width, int height, int depth) {
    const std::size_t row_bytes = (std::size_t(width) * depth + 7) / 8;
    std::vector<std::uint8_t> raw(std::size_t(height) * (row_bytes + 1), 0);
    const int per_byte = 8 / depth;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = raw.data() + std::size_t(y) * (row_bytes + 1) + 1;
        const std::uint8_t* in = indices + std::size_t(y) * width;
        if (depth == 8) {
            std::memcpy(out, in, std::size_t(width));
            continue;
        }
        for (int x = 0; x < width; ++x)
            out[x / per_byte] |= std::uint8_t(in[x] << (8 - depth * (x % per_byte + 1)));
    }
    return raw;
}

// The picture's colours in the order met, with each pixel's number among
// them; false past 256 colours.
class Palette {
public:
    bool number(const Image& img, std::vector<std::uint8_t>& indices) {
        indices.resize(img.pixels.size());
        std::uint32_t last = 0;
        std::uint8_t last_index = 0;
        bool any = false;
        for (std::size_t i = 0; i < img.pixels.size(); ++i) {
            const std::uint32_t p = img.pixels[i] & 0xFFFFFF;
            if (!any || p != last) {
                any = true;
                const int n = find_or_add(p);
                if (n < 0) return false;
                last = p;
                last_index = std::uint8_t(n);
            }
            indices[i] = last_index;
        }
        return true;
    }
    const std::vector<std::uint32_t>& colours() const { return colours_; }

private:
    // An open-addressed table of colour + 1 (0: free) beside its number.
    int find_or_add(std::uint32_t c) {
        std::size_t h = (c * 0x9E3779B1u) >> 22;
        while (slots_[h].key) {
            if (slots_[h].key == c + 1) return slots_[h].number;
            h = (h + 1) & (kSlots - 1);
        }
        if (colours_.size() == 256) return -1;
        slots_[h] = {c + 1, int(colours_.size())};
        colours_.push_back(c);
        return slots_[h].number;
    }
    static constexpr std::size_t kSlots = 1024;
    struct Slot {
        std::uint32_t key = 0;
        int number = 0;
    };
    std::array<Slot, kSlots> slots_{};
    std::vector<std::uint32_t> colours_;
};

}  // namespace

std::vector<std::uint8_t> encode_png(const PalettePicture& p, Deflate how) {
    if (p.width <= 0 || p.height <= 0 || p.colours.empty() || p.colours.size() > 256 ||
        p.indices.size() != std::size_t(p.width) * std::size_t(p.height))
        return {};
    for (std::uint8_t i : p.indices)
        if (i >= p.colours.size()) return {};
    const int depth = bits_for(p.colours.size());
    return finish(p.width, p.height, depth, 3, p.colours, packed_rows(p.indices.data(), p.width, p.height, depth), how);
}

std::vector<std::uint8_t> encode_png(const Image& img, Deflate how) {
    if (img.width <= 0 || img.height <= 0 || img.pixels.size() != std::size_t(img.width) * std::size_t(img.height))
        return {};
    std::vector<std::uint8_t> indices;
    Palette palette;
    if (palette.number(img, indices))
        return encode_png(PalettePicture{img.width, img.height, indices, palette.colours()}, how);
    std::vector<std::uint8_t> raw(std::size_t(img.height) * (1 + std::size_t(img.width) * 3), 0);
    std::uint8_t* out = raw.data();
    for (int y = 0; y < img.height; ++y) {
        *out++ = 0;
        for (int x = 0; x < img.width; ++x) {
            const std::uint32_t c = img.at(x, y);
            *out++ = std::uint8_t(c >> 16);
            *out++ = std::uint8_t(c >> 8);
            *out++ = std::uint8_t(c);
        }
    }
    return finish(img.width, img.height, 8, 2, {}, raw, how);
}

}  // namespace host
