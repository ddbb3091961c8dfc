#include "graphics/image_file.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "bgi/graphics.h"
#include "runtime/dosio.h"

namespace {

constexpr std::size_t kHeader = 4, kTrailer = 2;

unsigned word_at(std::span<const std::uint8_t> bytes, std::size_t at) {
    return unsigned(bytes[at]) | unsigned(bytes[at + 1]) << 8;
}

}  // namespace

ImageLayout current_image_layout() {
    // The layouts differ in the length of a one-pixel block: a byte in each
    // of four planes, or one byte.
    return imagesize(0, 0, 0, 0) == image_block_length(1, 1, ImageLayout::Planes16) ? ImageLayout::Planes16
                                                                                     : ImageLayout::Bytes256;
}

std::size_t image_block_length(int width, int height, ImageLayout layout) {
    if (width < 1 || height < 1 || width > 0x10000 || height > 0x10000) return 0;
    std::uint64_t row = layout == ImageLayout::Planes16 ? (std::uint64_t(width) + 7) / 8 * 4 : std::uint64_t(width);
    std::uint64_t length = kHeader + row * std::uint64_t(height) + kTrailer;
    return length > 0xFFFFFFFFu ? 0 : std::size_t(length);
}

ImageShape image_block_shape(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeader) return {};
    return {int(word_at(bytes, 0)) + 1, int(word_at(bytes, 2)) + 1};
}

std::size_t check_image_block(std::span<const std::uint8_t> bytes, ImageLayout layout, ImageShape want) {
    if (bytes.size() < kHeader) return 0;
    ImageShape shape = image_block_shape(bytes);
    bool any_shape = want.width == 0 && want.height == 0;
    if (!any_shape && (shape.width != want.width || shape.height != want.height)) return 0;
    std::size_t length = image_block_length(shape.width, shape.height, layout);
    return length <= bytes.size() ? length : 0;
}

ImageBlock take_image_block(std::span<const std::uint8_t> bytes, ImageLayout layout, ImageShape want) {
    std::size_t length = check_image_block(bytes, layout, want);
    if (length == 0) return nullptr;
    ImageBlock block(new (std::nothrow) std::uint8_t[length]);
    if (block) std::memcpy(block.get(), bytes.data(), length);
    return block;
}

DosFile open_dos_file(const char* name) {
    return DosFile(dos_fopen(name, "rb"));
}

std::vector<std::uint8_t> read_bytes(std::FILE* file, std::size_t limit) {
    std::vector<std::uint8_t> bytes;
    if (!file) return bytes;
    constexpr std::size_t kChunk = 64 * 1024;
    while (bytes.size() < limit) {
        std::size_t want = std::min(kChunk, limit - bytes.size());
        std::size_t had = bytes.size();
        try {
            bytes.resize(had + want);
        } catch (const std::bad_alloc&) {
            bytes.resize(had);
            break;
        }
        std::size_t got = std::fread(bytes.data() + had, 1, want, file);
        bytes.resize(had + got);
        if (got < want) break;
    }
    return bytes;
}

ImageBlock read_image_block(std::FILE* file, std::size_t length, ImageShape want) {
    std::vector<std::uint8_t> bytes = read_bytes(file, length);
    if (bytes.size() < length) return nullptr;
    return take_image_block(bytes, current_image_layout(), want);
}

ImageBlock read_sized_image_block(std::FILE* file, ImageShape want) {
    std::vector<std::uint8_t> header = read_bytes(file, kHeader);
    ImageShape shape = image_block_shape(header);
    std::size_t length = image_block_length(shape.width, shape.height, current_image_layout());
    if (length == 0) return nullptr;
    bool any_shape = want.width == 0 && want.height == 0;
    if (!any_shape && (shape.width != want.width || shape.height != want.height)) return nullptr;
    std::vector<std::uint8_t> rest = read_bytes(file, length - kHeader);
    header.insert(header.end(), rest.begin(), rest.end());
    return take_image_block(header, current_image_layout(), want);
}

ImageBlock load_image_file(const char* name, ImageShape want) {
    DosFile file = open_dos_file(name);
    if (!file) return nullptr;
    return read_sized_image_block(file.get(), want);
}
