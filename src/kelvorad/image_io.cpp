#include "kelvorad/image_io.h"

#include <cctype>

#include "graphics/image_file.h"
#include "runtime/dosio.h"

namespace kel {
namespace {

constexpr ImageLayout kLayout = ImageLayout::Planes16;
constexpr std::size_t kCountWord = 2;
// The longest file the editor reads: the largest image block a bitmap may
// have, with room to notice that a file is longer.
constexpr std::size_t kReadLimit = 0x10000 + 16;

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ends_with(const std::string& s, const char* tail) {
    const std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The frame of the block at the start of `bytes` when the library's loader
// accepts it with that shape (any shape for 0 by 0).
std::optional<Frame> take_frame(std::span<const std::uint8_t> bytes, ImageShape want) {
    const std::size_t length = check_image_block(bytes, kLayout, want);
    if (length == 0) return std::nullopt;
    imgfile::Parsed parsed = imgfile::parse(bytes.first(length), imgfile::Kind::Bitmap);
    if (!parsed.contents) return std::nullopt;
    return Frame{std::move(parsed.contents->frames[0]), {bytes.begin(), bytes.begin() + std::ptrdiff_t(length)}};
}

Opened refuse(std::string why) { return Opened{std::nullopt, std::move(why)}; }

std::string why_not(std::span<const std::uint8_t> bytes, imgfile::Kind kind) {
    imgfile::Parsed parsed = imgfile::parse(bytes, kind);
    return parsed.contents ? std::string("not a picture the editor can open") : parsed.error;
}

Opened decode_icon(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= kCountWord) {
        const unsigned declared = (unsigned(bytes[0]) | unsigned(bytes[1]) << 8) + 1;
        const std::size_t each = image_block_length(32, 32, kLayout);
        if (declared <= unsigned(kMaxFrames) && bytes.size() >= kCountWord + declared * each) {
            Document doc;
            doc.format = Format::Icon;
            for (unsigned i = 0; i < declared; ++i) {
                auto frame = take_frame(bytes.subspan(kCountWord + i * each, each), {32, 32});
                if (!frame) return refuse(why_not(bytes, imgfile::Kind::Icon));
                doc.frames.push_back(std::move(*frame));
            }
            return Opened{std::move(doc), {}};
        }
    }
    // The narrow modes' icon: one 20x16 block from the start, no count word.
    if (auto frame = take_frame(bytes, {20, 16})) {
        Document doc;
        doc.format = Format::SmallIcon;
        doc.frames.push_back(std::move(*frame));
        return Opened{std::move(doc), {}};
    }
    return refuse(why_not(bytes, imgfile::Kind::Icon));
}

}  // namespace

Format format_for_name(const std::string& name) {
    const std::string n = lower(name);
    if (ends_with(n, ".btn")) return Format::Button;
    if (ends_with(n, ".icn")) return Format::Icon;
    return Format::Bitmap;
}

Opened decode_file(std::span<const std::uint8_t> bytes, Format format) {
    if (bytes.empty()) return refuse("the file is empty");
    switch (format) {
        case Format::Icon:
        case Format::SmallIcon: return decode_icon(bytes);
        case Format::Button: {
            auto frame = take_frame(bytes, {20, 20});
            if (!frame) return refuse(why_not(bytes, imgfile::Kind::Button));
            Document doc;
            doc.format = Format::Button;
            doc.frames.push_back(std::move(*frame));
            return Opened{std::move(doc), {}};
        }
        default: {
            auto frame = take_frame(bytes, {});
            if (!frame) return refuse(why_not(bytes, imgfile::Kind::Bitmap));
            if (frame->pixels.width > kMaxSide || frame->pixels.height > kMaxSide)
                return refuse("a " + std::to_string(frame->pixels.width) + "x" + std::to_string(frame->pixels.height) +
                              " bitmap; the editor takes pictures up to 32x32");
            Document doc;
            doc.format = Format::Bitmap;
            doc.frames.push_back(std::move(*frame));
            return Opened{std::move(doc), {}};
        }
    }
}

bool file_exists(const std::string& name) { return bool(open_dos_file(name.c_str())); }

Opened open_file(const std::string& name) {
    DosFile file = open_dos_file(name.c_str());
    if (!file) return refuse(name + " not found");
    std::vector<std::uint8_t> bytes = read_bytes(file.get(), kReadLimit);
    Opened opened = decode_file(bytes, format_for_name(name));
    if (!opened.document) opened.message = name + ": " + opened.message;
    return opened;
}

std::optional<Format> format_for_saving(const Document& doc, const std::string& name, std::string& why) {
    const std::string size = std::to_string(doc.width()) + "x" + std::to_string(doc.height());
    switch (format_for_name(name)) {
        case Format::Icon:
        case Format::SmallIcon:
            if (doc.format == Format::Icon || doc.format == Format::SmallIcon) return doc.format;
            if (doc.width() == 32 && doc.height() == 32) return Format::Icon;
            if (doc.width() == 20 && doc.height() == 16) return Format::SmallIcon;
            why = "An icon is 32x32 (or 20x16); this picture is " + size;
            return std::nullopt;
        case Format::Button:
            if (doc.width() == 20 && doc.height() == 20 && doc.count() == 1) return Format::Button;
            why = doc.count() > 1 ? "A button holds one picture; this icon has " + std::to_string(doc.count()) + " frames"
                                  : "A button picture is 20x20; this one is " + size;
            return std::nullopt;
        default:
            if (doc.count() == 1) return Format::Bitmap;
            why = "A bitmap holds one picture; this icon has " + std::to_string(doc.count()) + " frames";
            return std::nullopt;
    }
}

std::vector<std::uint8_t> encode_file(const Document& doc) {
    std::vector<std::uint8_t> out;
    if (doc.format == Format::Icon) {
        const unsigned last = unsigned(doc.count() - 1);
        out = {std::uint8_t(last & 0xFF), std::uint8_t(last >> 8)};
    }
    for (const Frame& frame : doc.frames) {
        std::optional<Frame> kept;
        if (!frame.source.empty()) kept = take_frame(frame.source, {});
        if (kept && kept->pixels == frame.pixels) {
            out.insert(out.end(), frame.source.begin(), frame.source.end());
        } else {
            imgfile::Encoded block = imgfile::encode(frame.pixels, imgfile::Kind::Bitmap);
            out.insert(out.end(), block.bytes.begin(), block.bytes.end());
        }
        if (doc.format != Format::Icon) break;  // one picture
    }
    return out;
}

bool save_file(const Document& doc, const std::string& name, std::string& message) {
    const std::vector<std::uint8_t> bytes = encode_file(doc);
    if (name.empty() || !dos_writefile(name.c_str(), bytes.data(), bytes.size())) {
        message = "Could not write " + name + "; the file on the disk is unchanged";
        return false;
    }
    message = "Saved " + name;
    return true;
}

}  // namespace kel
