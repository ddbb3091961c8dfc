#include "formats/file_kinds.h"

#include <algorithm>
#include <cctype>

namespace formats {
namespace {

std::string size_text(Shape s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

std::string bytes_text(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

unsigned word_at(std::span<const std::uint8_t> b, std::size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; }

FileBlocks refused(Kind kind, std::string why) {
    FileBlocks f;
    f.kind = kind;
    f.error = std::move(why);
    return f;
}

void note_extra(FileBlocks& f, std::size_t extra, const char* after) {
    if (extra) f.notes.push_back(bytes_text(extra) + " after the " + after + " are ignored");
}

// One block of exactly `shape` at the start (a button, a small icon).
FileBlocks one_fixed_block(std::span<const std::uint8_t> b, Kind kind, Shape shape, Layout layout) {
    const std::string what = std::string("a ") + size_text(shape) + " " + kind_word(kind) + " picture";
    if (b.size() < kBlockHeader) return refused(kind, "too short for an image block header (" + bytes_text(b.size()) + ")");
    const Shape has = block_shape(b);
    if (has != shape)
        return refused(kind, "holds a " + size_text(has) + " picture; a " + std::string(kind_word(kind)) +
                                 " picture is " + size_text(shape));
    const std::size_t need = block_length(shape.width, shape.height, layout);
    if (b.size() < need) return refused(kind, "truncated: " + bytes_text(b.size()) + ", " + what + " needs " + std::to_string(need));
    FileBlocks f;
    f.kind = kind;
    f.blocks.push_back({0, need});
    note_extra(f, b.size() - need, "picture");
    return f;
}

FileBlocks icon(std::span<const std::uint8_t> b, Layout layout) {
    if (b.size() < kIconCountBytes) return refused(Kind::Icon, "too short for the frame count (" + bytes_text(b.size()) + ")");
    const unsigned declared = word_at(b, 0) + 1;
    const unsigned wanted = std::min(declared, unsigned(kMaxIconFrames));
    const std::size_t each = block_length(kIconShape.width, kIconShape.height, layout);
    FileBlocks f;
    f.kind = Kind::Icon;
    std::string stop;  // why the frames end before the count
    for (unsigned i = 0; i < wanted; ++i) {
        const std::size_t at = kIconCountBytes + i * each;
        const std::string which = "frame " + std::to_string(i + 1) + " of " + std::to_string(declared);
        if (b.size() < at + each) {
            stop = "truncated in " + which + ": " + bytes_text(b.size()) + ", " + std::to_string(wanted) +
                   (wanted == 1 ? " frame" : " frames") + " of 32x32 need " + std::to_string(kIconCountBytes + wanted * each);
            break;
        }
        const Shape has = block_shape(b.subspan(at));
        if (has != kIconShape) {
            stop = which + " holds a " + size_text(has) + " picture; icon frames are 32x32";
            break;
        }
        f.blocks.push_back({at, each});
    }
    if (f.blocks.empty()) return refused(Kind::Icon, stop);
    const std::size_t read = f.blocks.size();
    if (declared > unsigned(kMaxIconFrames))
        f.notes.push_back("declares " + std::to_string(declared) + " frames; an icon holds at most 32");
    if (!stop.empty()) {
        f.notes.push_back(stop + "; the " + (read == 1 ? std::string("first frame is") : "first " + std::to_string(read) + " frames are") + " read");
    } else {
        note_extra(f, b.size() - (kIconCountBytes + read * each), read == 1 ? "frame" : "last frame");
    }
    return f;
}

FileBlocks bitmap(std::span<const std::uint8_t> b, Layout layout, Shape want) {
    if (b.size() < kBlockHeader) return refused(Kind::Bitmap, "too short for an image block header (" + bytes_text(b.size()) + ")");
    const Shape has = block_shape(b);
    if (!want.any() && has != want)
        return refused(Kind::Bitmap, "holds a " + size_text(has) + " picture, not the " + size_text(want) + " asked for");
    const std::size_t need = block_length(has.width, has.height, layout);
    if (need > kMaxFileBlock)
        return refused(Kind::Bitmap, "a " + size_text(has) + " picture needs " + std::to_string(need) +
                                         " bytes, more than the 65535 an image block can hold");
    if (b.size() < need)
        return refused(Kind::Bitmap, "truncated: " + bytes_text(b.size()) + ", a " + size_text(has) + " image block needs " +
                                         std::to_string(need));
    FileBlocks f;
    f.kind = Kind::Bitmap;
    f.blocks.push_back({0, need});
    note_extra(f, b.size() - need, "image block");
    return f;
}

}  // namespace

std::size_t longest_file(Kind kind, Layout layout) {
    switch (kind) {
        case Kind::Button: return block_length(kButtonShape.width, kButtonShape.height, layout);
        case Kind::SmallIcon: return block_length(kSmallIconShape.width, kSmallIconShape.height, layout);
        case Kind::Icon: return kIconCountBytes + kMaxIconFrames * block_length(kIconShape.width, kIconShape.height, layout);
        default: return kMaxFileBlock;
    }
}

FileBlocks find_blocks(std::span<const std::uint8_t> bytes, Kind kind, Layout layout, Shape want) {
    if (bytes.empty()) return refused(kind, "empty file");
    switch (kind) {
        case Kind::Button: return one_fixed_block(bytes, kind, kButtonShape, layout);
        case Kind::SmallIcon: return one_fixed_block(bytes, kind, kSmallIconShape, layout);
        case Kind::Icon: return icon(bytes, layout);
        default: return bitmap(bytes, layout, want);
    }
}

FileBlocks find_icon_blocks(std::span<const std::uint8_t> bytes, Layout layout) {
    FileBlocks wide = find_blocks(bytes, Kind::Icon, layout);
    if (wide.ok()) return wide;
    FileBlocks narrow = find_blocks(bytes, Kind::SmallIcon, layout);
    if (narrow.ok() || block_shape(bytes) == kSmallIconShape) return narrow;
    return wide;
}

Kind kind_for_name(std::string_view name) {
    std::string ext;
    if (auto dot = name.rfind('.'); dot != std::string_view::npos && name.find('/', dot) == std::string_view::npos)
        for (char ch : name.substr(dot)) ext += char(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".btn") return Kind::Button;
    if (ext == ".icn") return Kind::Icon;
    return Kind::Bitmap;
}

const char* kind_word(Kind kind) {
    switch (kind) {
        case Kind::Button: return "button";
        case Kind::Icon: return "icon";
        case Kind::SmallIcon: return "small icon";
        default: return "bitmap";
    }
}

}  // namespace formats
