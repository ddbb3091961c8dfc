#include "graphics/image_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "bgi/graphics.h"
#include "formats/image_block.h"
#include "pc/machine.h"
#include "runtime/dosio.h"

ImageLayout current_image_layout() {
    // The layouts differ in the length of a one-pixel block: a byte in each
    // of four planes, or one byte.
    return imagesize(0, 0, 0, 0) == image_block_length(1, 1, ImageLayout::Planes16) ? ImageLayout::Planes16
                                                                                     : ImageLayout::Bytes256;
}

ImageBlock take_image_block(std::span<const std::uint8_t> bytes, ImageLayout layout, ImageShape want) {
    std::size_t length = check_image_block(bytes, layout, want);
    if (length == 0) return nullptr;
    ImageBlock block(new (std::nothrow) std::uint8_t[length]);
    if (block) std::memcpy(block.get(), bytes.data(), length);
    return block;
}

namespace {

// A program copied without its data folder draws empty buttons and icons:
// the user is told once where the pictures were looked for.
void say_pictures_missing(const char* name) {
    static bool said = false;
    if (said) return;
    said = true;
    std::string folder = std::filesystem::path(dos_path(name)).parent_path().string();
    if (folder.empty()) folder = std::filesystem::current_path().string();
    const std::string message = std::string(program_invocation_short_name) + ": no picture \"" + name + "\" in " +
                                folder + " (--data-dir names the folder of the program's pictures)\n";
    pc::machine().output(2, message);
}

}  // namespace

DosFile open_dos_file(const char* name) {
    DosFile file(dos_fopen(name, "rb"));
    if (!file && errno == ENOENT) say_pictures_missing(name);
    return file;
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

std::vector<ImageBlock> read_image_file(std::FILE* file, formats::Kind kind, ImageShape want) {
    std::vector<ImageBlock> blocks;
    const ImageLayout layout = current_image_layout();
    std::vector<std::uint8_t> bytes;
    if (kind == formats::Kind::Bitmap) {
        // The header says how much more there is to read, within what a
        // bitmap may hold.
        bytes = read_bytes(file, formats::kBlockHeader);
        const ImageShape shape = formats::block_shape(bytes);
        const std::size_t length = formats::block_length(shape.width, shape.height, layout);
        if (length > formats::kBlockHeader && length <= formats::kMaxFileBlock) {
            std::vector<std::uint8_t> rest = read_bytes(file, length - formats::kBlockHeader);
            bytes.insert(bytes.end(), rest.begin(), rest.end());
        }
    } else {
        bytes = read_bytes(file, formats::longest_file(kind, layout));
    }
    const formats::FileBlocks found = formats::find_blocks(bytes, kind, layout, want);
    const std::span<const std::uint8_t> all(bytes);
    for (const formats::Block& b : found.blocks) {
        ImageBlock block = take_image_block(all.subspan(b.offset, b.length), layout);
        if (!block) break;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

ImageBlock read_first_image(std::FILE* file, formats::Kind kind, ImageShape want) {
    std::vector<ImageBlock> blocks = read_image_file(file, kind, want);
    return blocks.empty() ? nullptr : std::move(blocks.front());
}

ImageBlock load_image_file(const char* name, ImageShape want) {
    DosFile file = open_dos_file(name);
    if (!file) return nullptr;
    return read_first_image(file.get(), formats::Kind::Bitmap, want);
}
