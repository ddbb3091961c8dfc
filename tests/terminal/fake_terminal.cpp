#include "fake_terminal.h"

#include <algorithm>
#include <array>

#include "host/render/cp437.h"

namespace host::terminal {
namespace {

Rgb xterm256(int n) {
    static constexpr std::array<int, 6> level = {0, 95, 135, 175, 215, 255};
    if (n >= 232) {
        auto g = std::uint8_t(8 + 10 * (n - 232));
        return {g, g, g};
    }
    if (n >= 16) {
        n -= 16;
        return {std::uint8_t(level[n / 36]), std::uint8_t(level[n / 6 % 6]), std::uint8_t(level[n % 6])};
    }
    return {};
}

std::vector<int> numbers(std::string_view s) {
    std::vector<int> v(1, -1);
    for (char c : s) {
        if (c == ';')
            v.push_back(-1);
        else if (c >= '0' && c <= '9')
            v.back() = (v.back() < 0 ? 0 : v.back() * 10) + (c - '0');
    }
    return v;
}

}  // namespace

void FakeTerminal::write(std::string_view bytes) {
    writes.push_back(bytes.size());
    std::u32string text = decode_utf8(std::string(bytes));
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
            std::size_t j = i + 2;
            char marker = 0, intermediate = 0;
            if (j < text.size() && (text[j] == '?' || text[j] == '>' || text[j] == '<')) marker = char(text[j++]);
            std::string params;
            while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == ';' || text[j] == ':'))
                params += char(text[j++]);
            while (j < text.size() && text[j] >= 0x20 && text[j] <= 0x2F) intermediate = char(text[j++]);
            if (j >= text.size()) {
                errors += "cut-off CSI; ";
                return;
            }
            csi(params, char(text[j]), marker, intermediate);
            i = j;
        } else if (c < 0x20) {
            errors += "control character " + std::to_string(int(c)) + "; ";
        } else {
            print(c);
        }
    }
}

void FakeTerminal::print(char32_t ch) {
    if (pending_wrap_) {
        pending_wrap_ = false;
        cursor_col = 0;
        if (++cursor_row >= rows_) {
            errors += "scrolled; ";
            cursor_row = rows_ - 1;
        }
    }
    grid_[std::size_t(cursor_row) * cols_ + cursor_col] = {ch, fg_, bg_};
    ++printed;
    if (cursor_col == cols_ - 1)
        pending_wrap_ = true;
    else
        ++cursor_col;
}

void FakeTerminal::csi(std::string_view params, char final, char marker, char intermediate) {
    std::vector<int> p = numbers(params);
    auto arg = [&p](std::size_t i, int fallback) { return i < p.size() && p[i] >= 0 ? p[i] : fallback; };
    if (marker == '?') {
        if (arg(0, 0) == 25) cursor_visible = final == 'h';
        return;
    }
    if (intermediate == ' ' && final == 'q') {
        cursor_style = arg(0, 0);
        return;
    }
    pending_wrap_ = false;
    switch (final) {
    case 'H':
        cursor_row = arg(0, 1) - 1;
        cursor_col = arg(1, 1) - 1;
        if (cursor_row < 0 || cursor_row >= rows_ || cursor_col < 0 || cursor_col >= cols_)
            errors += "cursor moved off the screen; ";
        cursor_row = std::clamp(cursor_row, 0, rows_ - 1);
        cursor_col = std::clamp(cursor_col, 0, cols_ - 1);
        break;
    case 'C':
        cursor_col = std::min(cursor_col + arg(0, 1), cols_ - 1);
        break;
    case 'J':
        if (arg(0, 0) == 2)
            for (auto& cell : grid_) cell = {U' ', fg_, bg_};
        break;
    case 'm':
        for (std::size_t i = 0; i < p.size(); ++i) {
            int v = arg(i, 0);
            if (v == 0) {
                fg_ = {170, 170, 170};
                bg_ = {};
            } else if ((v == 38 || v == 48) && arg(i + 1, 0) == 2 && i + 4 < p.size()) {
                Rgb c{std::uint8_t(arg(i + 2, 0)), std::uint8_t(arg(i + 3, 0)), std::uint8_t(arg(i + 4, 0))};
                (v == 38 ? fg_ : bg_) = c;
                i += 4;
            } else if ((v == 38 || v == 48) && arg(i + 1, 0) == 5 && i + 2 < p.size()) {
                (v == 38 ? fg_ : bg_) = xterm256(arg(i + 2, 0));
                i += 2;
            } else {
                errors += "SGR " + std::to_string(v) + "; ";
            }
        }
        break;
    default:
        errors += std::string("CSI ") + final + "; ";
    }
}

std::string FakeTerminal::row_text(int row) const {
    std::string s;
    for (int c = 0; c < cols_; ++c) append_utf8(s, at(c, row).ch);
    return s;
}

}  // namespace host::terminal
