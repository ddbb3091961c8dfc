#include "tools/brx_img/image_file.h"

#include <algorithm>

namespace imgfile {
namespace {

constexpr auto kLayout = formats::Layout::Planes16;

std::string size_text(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

Encoded refuse(std::string why) { return Encoded{{}, std::move(why)}; }

void put_word(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8 & 0xFF));
}

}  // namespace

std::size_t block_size(int width, int height) { return formats::block_length(width, height, kLayout); }

Parsed parse(std::span<const std::uint8_t> bytes, Kind kind) {
    const formats::FileBlocks found = kind == Kind::Icon || kind == Kind::SmallIcon
                                          ? formats::find_icon_blocks(bytes, kLayout)
                                          : formats::find_blocks(bytes, kind, kLayout);
    if (!found.ok()) return Parsed{std::nullopt, found.error};
    Contents c{found.kind, {}, found.notes};
    for (const formats::Block& b : found.blocks) c.frames.push_back(formats::decode_planes16(bytes.subspan(b.offset, b.length)));
    return Parsed{std::move(c), {}};
}

Encoded encode(const Picture& pic, Kind kind) {
    const std::string size = size_text(pic.width, pic.height);
    if (pic.width <= 0 || pic.height <= 0) return refuse("the picture is empty");
    Encoded e;
    const formats::Shape shape{pic.width, pic.height};
    switch (kind) {
        case Kind::Button:
            if (shape != formats::kButtonShape) return refuse("the picture is " + size + "; a button picture is 20x20");
            formats::append_planes16(e.bytes, pic);
            break;
        case Kind::SmallIcon:
        case Kind::Icon: {
            if (shape == formats::kSmallIconShape) {  // the narrow screens' icon
                formats::append_planes16(e.bytes, pic);
                break;
            }
            if (kind == Kind::SmallIcon) return refuse("the picture is " + size + "; a small icon is 20x16");
            if (pic.height != kIconSide)
                return refuse("the picture is " + size +
                              "; an icon is 32 pixels high, its frames side by side (or one 20x16 picture)");
            if (pic.width % kIconSide)
                return refuse("the picture is " + std::to_string(pic.width) +
                              " pixels wide, not a whole number of 32-pixel frames");
            const int frames = pic.width / kIconSide;
            if (frames > kMaxFrames)
                return refuse("the picture holds " + std::to_string(frames) + " frames; an icon holds at most 32");
            put_word(e.bytes, unsigned(frames - 1));
            for (int i = 0; i < frames; ++i) formats::append_planes16(e.bytes, pic, i * kIconSide, kIconSide);
            break;
        }
        default:
            if (pic.width > formats::kMaxBlockSide || pic.height > formats::kMaxBlockSide ||
                block_size(pic.width, pic.height) > kMaxBlock)
                return refuse("the picture is " + size + ", more than the 65535 bytes an image block can hold");
            formats::append_planes16(e.bytes, pic);
            break;
    }
    return e;
}

Picture side_by_side(const std::vector<Picture>& frames) {
    int width = 0, height = 0;
    for (const Picture& f : frames) {
        width += f.width;
        height = std::max(height, f.height);
    }
    Picture sheet(width, height);
    int x0 = 0;
    for (const Picture& f : frames) {
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) sheet.at(x0 + x, y) = f.at(x, y);
        x0 += f.width;
    }
    return sheet;
}

std::optional<Kind> kind_from_word(std::string_view word) {
    if (word == "button") return Kind::Button;
    if (word == "icon") return Kind::Icon;
    if (word == "bitmap") return Kind::Bitmap;
    return std::nullopt;
}

}  // namespace imgfile
