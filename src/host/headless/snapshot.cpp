#include "host/headless/snapshot.h"

#include <fstream>

#include "host/render/cp437.h"
#include "pc/machine.h"

namespace host {
namespace {

std::u32string screen_row(const pc::Machine& m, int row) {
    const int columns = m.vga.mode().columns;
    const std::uint8_t* cells = m.memory.text_screen() + row * columns * 2;
    std::u32string out(columns, U' ');
    for (int c = 0; c < columns; ++c) out[c] = cp437_to_unicode(cells[c * 2]);
    return out;
}

}  // namespace

std::string text_snapshot(const pc::Machine& m) {
    std::string out;
    if (!m.vga.text_mode()) return out;
    for (int row = 0; row < m.vga.mode().rows; ++row) {
        for (char32_t u : screen_row(m, row)) append_utf8(out, u);
        out += '\n';
    }
    return out;
}

bool screen_shows(const pc::Machine& m, const std::string& needle) {
    if (!m.vga.text_mode()) return false;
    std::u32string want = decode_utf8(needle);
    for (int row = 0; row < m.vga.mode().rows; ++row)
        if (screen_row(m, row).find(want) != std::u32string::npos) return true;
    return false;
}

bool write_snapshot(const pc::Machine& m, const std::string& dir, const std::string& name, std::string& error) {
    std::string base = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (m.vga.text_mode()) {
        std::ofstream out(base + ".txt", std::ios::binary);
        out << text_snapshot(m);
        if (!out) {
            error = "cannot write " + base + ".txt";
            return false;
        }
    }
    return write_snapshot_picture(m, base + ".png", error);
}

}  // namespace host
