#include "support/snapshot_text.h"

#include "support/run_demo.h"

namespace {

std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = cp << 6 | (s[i + k] & 0x3F);
        out += cp;
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

SnapshotText::SnapshotText(const std::string& dir, const std::string& name) {
    const std::u32string all = decode(read_file(dir + "/" + name + ".txt"));
    std::u32string row;
    for (char32_t c : all) {
        if (c == U'\n') {
            rows_.push_back(row);
            row.clear();
        } else {
            row += c;
        }
    }
}

std::string SnapshotText::at(int from, int to, int y) const {
    std::u32string s;
    for (int x = from; x <= to; ++x) s += cell(x, y);
    return encode(s);
}

char32_t SnapshotText::cell(int x, int y) const {
    if (y < 1 || y > int(rows_.size())) return 0;
    const std::u32string& row = rows_[std::size_t(y - 1)];
    return x >= 1 && x <= int(row.size()) ? row[std::size_t(x - 1)] : 0;
}

bool SnapshotText::shows(const std::string& utf8) const {
    const std::u32string want = decode(utf8);
    for (const auto& row : rows_)
        if (row.find(want) != std::u32string::npos) return true;
    return false;
}

int SnapshotText::count(char32_t c) const {
    int n = 0;
    for (const auto& row : rows_)
        for (char32_t x : row) n += x == c;
    return n;
}
