#include "tools/brx_img/image_file.h"

#include <algorithm>
#include <cctype>

namespace imgfile {
namespace {

constexpr std::size_t kHeader = 4, kTrailer = 2, kCountWord = 2;

std::size_t plane_bytes(int width) { return (std::size_t(width) + 7) / 8; }

unsigned word_at(std::span<const std::uint8_t> b, std::size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; }

void put_word(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8 & 0xFF));
}

std::string size_text(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

std::string bytes_text(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// Appends the block of `pic`: header, then each row as four bit planes, the
// leftmost pixel in the top bit, then the two spare bytes.
void append_block(std::vector<std::uint8_t>& out, const Picture& pic, int x0, int width) {
    put_word(out, unsigned(width - 1));
    put_word(out, unsigned(pic.height - 1));
    const std::size_t groups = plane_bytes(width);
    for (int y = 0; y < pic.height; ++y)
        for (int plane = 0; plane < 4; ++plane)
            for (std::size_t g = 0; g < groups; ++g) {
                std::uint8_t byte = 0;
                for (int k = 0; k < 8; ++k) {
                    const int x = int(g) * 8 + k;
                    if (x < width && (pic.at(x0 + x, y) >> plane & 1)) byte |= std::uint8_t(0x80 >> k);
                }
                out.push_back(byte);
            }
    out.insert(out.end(), kTrailer, 0);
}

// The pixels of a block whose header has been checked and whose bytes are all there.
Picture read_block(std::span<const std::uint8_t> block) {
    Picture pic(int(word_at(block, 0)) + 1, int(word_at(block, 2)) + 1);
    const std::size_t groups = plane_bytes(pic.width);
    std::size_t row = kHeader;
    for (int y = 0; y < pic.height; ++y, row += groups * 4)
        for (int x = 0; x < pic.width; ++x) {
            std::uint8_t c = 0;
            for (int plane = 0; plane < 4; ++plane)
                if (block[row + std::size_t(plane) * groups + std::size_t(x) / 8] & (0x80 >> (x % 8)))
                    c |= std::uint8_t(1 << plane);
            pic.at(x, y) = c;
        }
    return pic;
}

void note_extra(Contents& c, std::size_t extra, const char* after) {
    if (extra) c.notes.push_back(bytes_text(extra) + " after the " + after + " are ignored");
}

Parsed fail(std::string why) { return Parsed{std::nullopt, std::move(why)}; }

Parsed parse_button(std::span<const std::uint8_t> b) {
    const std::size_t need = block_size(kButtonSide, kButtonSide);
    if (b.size() < kHeader) return fail("too short for an image block header (" + bytes_text(b.size()) + ")");
    const int w = int(word_at(b, 0)) + 1, h = int(word_at(b, 2)) + 1;
    if (w != kButtonSide || h != kButtonSide)
        return fail("holds a " + size_text(w, h) + " picture; a button picture is 20x20");
    if (b.size() < need)
        return fail("truncated: " + bytes_text(b.size()) + ", a 20x20 button picture needs " + std::to_string(need));
    Contents c{Kind::Button, {read_block(b.first(need))}, {}};
    note_extra(c, b.size() - need, "picture");
    return Parsed{std::move(c), {}};
}

Parsed parse_icon(std::span<const std::uint8_t> b) {
    if (b.size() < kCountWord) return fail("too short for the frame count (" + bytes_text(b.size()) + ")");
    const unsigned frames = word_at(b, 0) + 1;
    if (frames > unsigned(kMaxFrames))
        return fail("declares " + std::to_string(frames) + " frames; an icon holds at most 32");
    const std::size_t each = block_size(kIconSide, kIconSide), need = kCountWord + frames * each;
    Contents c{Kind::Icon, {}, {}};
    for (unsigned i = 0; i < frames; ++i) {
        const std::size_t at = kCountWord + i * each;
        const std::string which = "frame " + std::to_string(i + 1) + " of " + std::to_string(frames);
        if (b.size() < at + each)
            return fail("truncated in " + which + ": " + bytes_text(b.size()) + ", " + std::to_string(frames) +
                        (frames == 1 ? " frame" : " frames") + " of 32x32 need " + std::to_string(need));
        const int w = int(word_at(b, at)) + 1, h = int(word_at(b, at + 2)) + 1;
        if (w != kIconSide || h != kIconSide)
            return fail(which + " holds a " + size_text(w, h) + " picture; icon frames are 32x32");
        c.frames.push_back(read_block(b.subspan(at, each)));
    }
    note_extra(c, b.size() - need, frames == 1 ? "frame" : "last frame");
    return Parsed{std::move(c), {}};
}

Parsed parse_bitmap(std::span<const std::uint8_t> b) {
    if (b.size() < kHeader) return fail("too short for an image block header (" + bytes_text(b.size()) + ")");
    const int w = int(word_at(b, 0)) + 1, h = int(word_at(b, 2)) + 1;
    const std::size_t need = block_size(w, h);
    if (need > kMaxBlock)
        return fail("a " + size_text(w, h) + " picture needs " + std::to_string(need) +
                    " bytes, more than the 65535 an image block can hold");
    if (b.size() < need)
        return fail("truncated: " + bytes_text(b.size()) + ", a " + size_text(w, h) + " image block needs " +
                    std::to_string(need));
    Contents c{Kind::Bitmap, {read_block(b.first(need))}, {}};
    note_extra(c, b.size() - need, "image block");
    return Parsed{std::move(c), {}};
}

Encoded refuse(std::string why) { return Encoded{{}, std::move(why)}; }

}  // namespace

std::size_t block_size(int width, int height) {
    return kHeader + plane_bytes(width) * 4 * std::size_t(height) + kTrailer;
}

Parsed parse(std::span<const std::uint8_t> bytes, Kind kind) {
    if (bytes.empty()) return fail("empty file");
    switch (kind) {
        case Kind::Button: return parse_button(bytes);
        case Kind::Icon: return parse_icon(bytes);
        default: return parse_bitmap(bytes);
    }
}

Encoded encode(const Picture& pic, Kind kind) {
    const std::string size = size_text(pic.width, pic.height);
    if (pic.width <= 0 || pic.height <= 0) return refuse("the picture is empty");
    Encoded e;
    switch (kind) {
        case Kind::Button:
            if (pic.width != kButtonSide || pic.height != kButtonSide)
                return refuse("the picture is " + size + "; a button picture is 20x20");
            append_block(e.bytes, pic, 0, pic.width);
            break;
        case Kind::Icon: {
            if (pic.height != kIconSide)
                return refuse("the picture is " + size + "; an icon is 32 pixels high, its frames side by side");
            if (pic.width % kIconSide)
                return refuse("the picture is " + std::to_string(pic.width) +
                              " pixels wide, not a whole number of 32-pixel frames");
            const int frames = pic.width / kIconSide;
            if (frames > kMaxFrames)
                return refuse("the picture holds " + std::to_string(frames) + " frames; an icon holds at most 32");
            put_word(e.bytes, unsigned(frames - 1));
            for (int i = 0; i < frames; ++i) append_block(e.bytes, pic, i * kIconSide, kIconSide);
            break;
        }
        default:
            if (pic.width > 0x10000 || pic.height > 0x10000 || block_size(pic.width, pic.height) > kMaxBlock)
                return refuse("the picture is " + size + ", more than the 65535 bytes an image block can hold");
            append_block(e.bytes, pic, 0, pic.width);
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

Kind kind_for_name(std::string_view name) {
    std::string ext;
    if (auto dot = name.rfind('.'); dot != std::string_view::npos && name.find('/', dot) == std::string_view::npos)
        for (char ch : name.substr(dot)) ext += char(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".btn") return Kind::Button;
    if (ext == ".icn") return Kind::Icon;
    return Kind::Bitmap;
}

std::optional<Kind> kind_from_word(std::string_view word) {
    if (word == "button") return Kind::Button;
    if (word == "icon") return Kind::Icon;
    if (word == "bitmap") return Kind::Bitmap;
    return std::nullopt;
}

const char* kind_word(Kind kind) {
    switch (kind) {
        case Kind::Button: return "button";
        case Kind::Icon: return "icon";
        default: return "bitmap";
    }
}

}  // namespace imgfile
