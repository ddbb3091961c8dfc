#include "kelvorad/image_io.h"

#include <cctype>

#include "files/regular_file.h"
#include "formats/file_kinds.h"
#include "graphics/image_file.h"
#include "runtime/dosio.h"

namespace kel {
namespace {

constexpr formats::Layout kLayout = formats::Layout::Planes16;
// The longest file the editor reads: the largest block a bitmap may have,
// with room to notice that a file is longer.
constexpr std::size_t kReadLimit = formats::kMaxFileBlock + 16;

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ends_with(const std::string& s, const char* tail) {
    const std::string t = tail;
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

Opened refuse(std::string why) { return Opened{std::nullopt, std::move(why)}; }

Format format_of(formats::Kind kind) {
    switch (kind) {
        case formats::Kind::Button: return Format::Button;
        case formats::Kind::Icon: return Format::Icon;
        case formats::Kind::SmallIcon: return Format::SmallIcon;
        default: return Format::Bitmap;
    }
}

std::string joined(const std::vector<std::string>& notes) {
    std::string out;
    for (const std::string& n : notes) out += (out.empty() ? "" : "; ") + n;
    return out;
}

// The longest file name a message shows whole.
constexpr std::size_t kShownName = 40;

// The cause of a failed open or save, for the message line.
std::string cause(const files::FileError& e) {
    switch (e.kind) {
        case files::Failure::folder: return "a folder, not a file";
        case files::Failure::not_regular:
        case files::Failure::no_reader: return "not a file";
        default: return files::describe(e);
    }
}

}  // namespace

std::string shown_name(const std::string& name) {
    if (name.size() <= kShownName) return name;
    return "..." + name.substr(name.size() - (kShownName - 3));
}

Format format_for_name(const std::string& name) {
    const std::string n = lower(name);
    if (ends_with(n, ".btn")) return Format::Button;
    if (ends_with(n, ".icn")) return Format::Icon;
    return Format::Bitmap;
}

// The pictures the graphics objects would show of the file, no other.
Opened decode_file(std::span<const std::uint8_t> bytes, Format format) {
    if (bytes.empty()) return refuse("the file is empty");
    const formats::FileBlocks found =
        format == Format::Icon || format == Format::SmallIcon ? formats::find_icon_blocks(bytes, kLayout)
        : format == Format::Button                            ? formats::find_blocks(bytes, formats::Kind::Button, kLayout)
                                                              : formats::find_blocks(bytes, formats::Kind::Bitmap, kLayout);
    if (!found.ok()) return refuse(found.error);
    Document doc;
    doc.format = format_of(found.kind);
    for (const formats::Block& b : found.blocks) {
        const auto block = bytes.subspan(b.offset, b.length);
        doc.frames.push_back(Frame{formats::decode_planes16(block), {block.begin(), block.end()}});
    }
    const Picture& first = doc.frames.front().pixels;
    if (doc.format == Format::Bitmap && (first.width > kMaxSide || first.height > kMaxSide))
        return refuse("a " + std::to_string(first.width) + "x" + std::to_string(first.height) +
                      " bitmap; the editor takes pictures up to 32x32");
    return Opened{std::move(doc), joined(found.notes)};
}

bool file_exists(const std::string& name) { return bool(open_dos_file(name.c_str())); }

Opened open_file(const std::string& name) {
    const std::string shown = shown_name(name);
    const std::string path = dos_path(name.c_str());
    if (path.empty()) return refuse(shown + ": outside the drive");
    if (const files::FileError e = files::check_regular(path)) {
        if (e.kind != files::Failure::missing) return refuse(shown + ": " + cause(e));
        Opened none = refuse(shown + " not found");
        none.missing = true;
        return none;
    }
    DosFile file = open_dos_file(name.c_str());
    if (!file) return refuse(shown + ": cannot be read");
    std::vector<std::uint8_t> bytes = read_bytes(file.get(), kReadLimit);
    Opened opened = decode_file(bytes, format_for_name(name));
    if (!opened.document) opened.message = shown + ": " + opened.message;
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
        const bool kept = !frame.source.empty() && formats::check_block(frame.source, kLayout) == frame.source.size() &&
                          formats::decode_planes16(frame.source) == frame.pixels;
        if (kept)
            out.insert(out.end(), frame.source.begin(), frame.source.end());
        else
            formats::append_planes16(out, frame.pixels);
        if (doc.format != Format::Icon) break;  // one picture
    }
    return out;
}

bool save_file(const Document& doc, const std::string& name, std::string& message) {
    const std::vector<std::uint8_t> bytes = encode_file(doc);
    const std::string shown = shown_name(name);
    files::FileError why;
    if (name.empty() || dos_path(name.c_str()).empty()) {
        message = "Could not write " + shown + ": outside the drive";
        return false;
    }
    if (!dos_writefile(name.c_str(), bytes.data(), bytes.size(), &why)) {
        message = "Could not write " + shown + ": " + cause(why) + "; the file on the disk is unchanged";
        return false;
    }
    message = "Saved " + shown;
    return true;
}

}  // namespace kel
