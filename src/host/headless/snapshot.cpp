#include "host/headless/snapshot.h"

#include "files/whole_file_writer.h"
#include "host/headless/screen_search.h"
#include "host/render/cp437.h"
#include "pc/display_view.h"

namespace host {
namespace {

std::u32string screen_row(const pc::DisplayView& d, int row) {
    const int columns = d.mode().columns;
    const std::uint8_t* cells = d.text_cells() + row * columns * 2;
    std::u32string out(columns, U' ');
    for (int c = 0; c < columns; ++c) out[c] = cp437_to_unicode(cells[c * 2]);
    return out;
}

}  // namespace

std::string text_snapshot(const pc::DisplayView& d) {
    std::string out;
    if (!d.text_mode()) return out;
    for (int row = 0; row < d.mode().rows; ++row) {
        for (char32_t u : screen_row(d, row)) append_utf8(out, u);
        out += '\n';
    }
    return out;
}

bool screen_shows(const pc::DisplayView& d, const std::string& needle) { return ScreenSearch(needle).shown(d); }

bool write_snapshot(const pc::DisplayView& d, const std::string& dir, const std::string& name, std::string& error) {
    std::string base = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (d.text_mode()) {
        const std::string text = text_snapshot(d);
        files::FileError e;
        if (!files::write_whole_file(base + ".txt", text.data(), text.size(), e, files::Durability::none)) {
            error = "cannot write " + base + ".txt: " + files::describe(e);
            return false;
        }
    }
    return write_snapshot_picture(d, base + ".png", error);
}

}  // namespace host
