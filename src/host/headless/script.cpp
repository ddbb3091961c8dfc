#include "host/headless/script.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "host/render/cp437.h"
#include "pc/keyboard.h"
#include "pc/pit.h"
#include "portable/decimal.h"

namespace host {
namespace {

constexpr pc::Nanos kDefaultWithin = 60 * pc::kSecond;

struct NamedKey {
    const char* name;
    std::uint8_t scan;
    bool extended;
};

constexpr NamedKey kNamedKeys[] = {
    {"ENTER", pc::scan::kEnter, false}, {"ESC", pc::scan::kEsc, false},
    {"TAB", pc::scan::kTab, false},     {"BACKSPACE", pc::scan::kBackspace, false},
    {"SPACE", pc::scan::kSpace, false}, {"UP", pc::scan::kUp, true},
    {"DOWN", pc::scan::kDown, true},    {"LEFT", pc::scan::kLeft, true},
    {"RIGHT", pc::scan::kRight, true},  {"HOME", pc::scan::kHome, true},
    {"END", pc::scan::kEnd, true},      {"INS", pc::scan::kIns, true},
    {"DEL", pc::scan::kDel, true},      {"PGUP", pc::scan::kPgUp, true},
    {"PGDN", pc::scan::kPgDn, true},    {"F11", pc::scan::kF11, false},
    {"F12", pc::scan::kF12, false},
};

struct ShiftKey {
    const char* name;
    std::uint8_t scan;
};
constexpr ShiftKey kShiftKeys[] = {
    {"ALT", pc::scan::kAlt}, {"CTRL", pc::scan::kCtrl}, {"LSHIFT", pc::scan::kLShift}, {"RSHIFT", pc::scan::kRShift}};

int button_mask(const std::string& name) {
    if (name == "left") return 1;
    if (name == "right") return 2;
    if (name == "middle") return 4;
    return 0;
}

// Splits a line into words; a double-quoted word may hold spaces, \" and \\.
// A word that begins with '#' starts a comment.
bool split(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
    std::istringstream in(line);
    while (in >> std::ws && in.peek() != std::char_traits<char>::eof()) {
        if (in.peek() == '#') break;
        const bool is_quoted = in.peek() == '"';
        std::string w;
        in >> std::quoted(w);
        if (in.fail()) {
            error = "unterminated string";
            return false;
        }
        words.push_back(std::move(w));
        quoted.push_back(is_quoted);
    }
    return true;
}

// A whole number in decimal, or in hexadecimal after "0x" when `hex_ok`.
bool parse_int(const std::string& s, int& out, bool hex_ok = false) {
    const char* first = s.data();
    const char* last = s.data() + s.size();
    int base = 10;
    if (hex_ok && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) first += 2, base = 16;
    if (first == last || *first == '+') return false;
    auto [end, ec] = std::from_chars(first, last, out, base);
    return ec == std::errc() && end == last && out > -100000 && out < 100000;
}

// A text to look for on the screen: UTF-8 of characters the PC can show.
bool screen_text(const std::string& text, std::string& error) {
    if (text.empty()) return error = "'until text' needs a text to look for", false;
    for (char32_t u : decode_utf8(text)) {
        if (u == U'\uFFFD') return error = "'until text': the text is not UTF-8", false;
        if (unicode_to_cp437(u) < 0) return error = "'until text': a character the PC cannot show", false;
    }
    return true;
}

bool parse_key_name(const std::string& name, Command& c) {
    for (const auto& k : kNamedKeys)
        if (name == k.name) {
            c.scan = k.scan, c.extended = k.extended;
            return true;
        }
    if (name.size() >= 2 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
        int n = 0;
        if (parse_int(name.substr(1), n) && n >= 1 && n <= 10) {
            c.scan = std::uint8_t(pc::scan::kF1 + n - 1);
            return true;
        }
    }
    if (name.size() == 1) {
        bool shifted = false;
        if (!pc::Keyboard::key_for_char(name[0], c.scan, shifted)) return false;
        c.shifted = shifted;
        return true;
    }
    return false;
}

std::optional<Command> parse_line(const std::vector<std::string>& w, const std::vector<bool>& quoted,
                                  std::string& error, std::vector<Command>& extra) {
    Command c{};
    const std::string& verb = w[0];
    auto need = [&](std::size_t n) {
        if (w.size() == n) return true;
        error = "'" + verb + "' takes " + std::to_string(n - 1) + " argument" + (n == 2 ? "" : "s");
        return false;
    };
    auto within = [&](std::size_t at, pc::Nanos fallback) -> std::optional<pc::Nanos> {
        if (w.size() == at) return fallback;
        if (w.size() == at + 2 && w[at] == "within") {
            if (auto d = parse_duration(w[at + 1])) return d;
            error = "bad duration '" + w[at + 1] + "'";
            return std::nullopt;
        }
        error = "expected 'within DURATION' after '" + verb + " " + w[1] + "'";
        return std::nullopt;
    };
    if (verb == "wait") {
        if (!need(2)) return std::nullopt;
        auto d = parse_duration(w[1]);
        if (!d) return error = "bad duration '" + w[1] + "' (a number with ms, s or t)", std::nullopt;
        c.op = Op::Wait, c.duration = *d;
        return c;
    }
    if (verb == "until") {
        const std::string what = w.size() >= 2 ? w[1] : "";
        if (what == "text" && w.size() >= 3 && quoted[2]) {
            if (!screen_text(w[2], error)) return std::nullopt;
            auto d = within(3, kDefaultWithin);
            if (!d) return std::nullopt;
            c.op = Op::UntilText, c.text = w[2], c.duration = *d;
            return c;
        }
        if (what == "pixel") {
            int colour = 0;
            if (w.size() < 5 || !parse_int(w[2], c.x) || !parse_int(w[3], c.y) || !parse_int(w[4], colour) ||
                c.x < 0 || c.y < 0 || colour < 0 || colour > 255)
                return error = "'until pixel' takes X Y COLOUR (pixels from 0, a colour 0-255)", std::nullopt;
            auto d = within(5, kDefaultWithin);
            if (!d) return std::nullopt;
            c.op = Op::UntilPixel, c.word = std::uint16_t(colour), c.duration = *d;
            return c;
        }
        if (what == "mode") {
            int mode = 0;
            if (w.size() < 3 || !parse_int(w[2], mode, true) || mode < 0 || mode > 0x7F)
                return error = "'until mode' takes a video mode number (such as 3, 18 or 0x12)", std::nullopt;
            auto d = within(3, kDefaultWithin);
            if (!d) return std::nullopt;
            c.op = Op::UntilMode, c.word = std::uint16_t(mode), c.duration = *d;
            return c;
        }
        if (what == "idle") {
            auto d = within(2, kDefaultWithin);
            if (!d) return std::nullopt;
            c.op = Op::UntilIdle, c.duration = *d;
            return c;
        }
        if (what == "exit") {
            auto d = within(2, 0);
            if (!d) return std::nullopt;
            c.op = Op::UntilExit, c.duration = *d;
            return c;
        }
        error = "expected 'until text \"STRING\"', 'until pixel X Y COLOUR', 'until mode N', 'until idle' or 'until exit'";
        return std::nullopt;
    }
    if (verb == "key") {
        if (!need(2)) return std::nullopt;
        if (!parse_key_name(w[1], c)) return error = "unknown key '" + w[1] + "'", std::nullopt;
        c.op = Op::Key;
        return c;
    }
    if (verb == "type") {
        if (!need(2) || !quoted[1]) return error = "'type' takes one \"TEXT\"", std::nullopt;
        const std::u32string text = decode_utf8(w[1]);
        if (text.size() > kMaxTypeChars)
            return error = "'type': a text of more than " + std::to_string(kMaxTypeChars) + " characters", std::nullopt;
        for (char32_t u : text) {
            Command k{};
            k.op = Op::Key;
            bool shifted = false;
            if (u < 0x80 && pc::Keyboard::key_for_char(char(u), k.scan, shifted)) {
                k.shifted = shifted;
            } else {
                int ch = unicode_to_cp437(u);
                if (ch < 0) return error = "'type': a character the PC cannot show", std::nullopt;
                k.op = Op::Char;
                k.word = std::uint16_t(ch);
            }
            extra.push_back(k);
        }
        return std::nullopt;  // the characters are in `extra`
    }
    if (verb == "hold" || verb == "release") {
        if (!need(2)) return std::nullopt;
        for (const auto& k : kShiftKeys)
            if (w[1] == k.name) {
                c.op = verb == "hold" ? Op::Hold : Op::Release;
                c.scan = k.scan;
                return c;
            }
        if (verb == "release" && button_mask(w[1])) {
            c.op = Op::MouseRelease, c.buttons = button_mask(w[1]);
            return c;
        }
        // Any other key stays down until its release, as a game's player holds it.
        if (parse_key_name(w[1], c)) {
            c.op = verb == "hold" ? Op::Hold : Op::Release;
            c.shifted = false;
            return c;
        }
        error = "unknown key '" + w[1] + "' (ALT, CTRL, LSHIFT, RSHIFT, a key name" +
                (verb == "release" ? ", left, right, middle)" : ")");
        return std::nullopt;
    }
    if (verb == "mouse") {
        if (!need(3) || !parse_int(w[1], c.x) || !parse_int(w[2], c.y))
            return error = "'mouse' takes X Y", std::nullopt;
        c.op = Op::MouseMove;
        return c;
    }
    if (verb == "press") {
        if (!need(2) || !button_mask(w[1])) return error = "'press' takes left, right or middle", std::nullopt;
        c.op = Op::MousePress, c.buttons = button_mask(w[1]);
        return c;
    }
    if (verb == "click") {
        c.op = Op::Click;
        c.buttons = 1;
        std::size_t at = 1;
        if (w.size() > at && button_mask(w[at])) c.buttons = button_mask(w[at++]);
        if (w.size() == at + 2) {
            if (!parse_int(w[at], c.x) || !parse_int(w[at + 1], c.y)) return error = "'click' takes [BUTTON] [X Y]", std::nullopt;
            c.has_position = true;
        } else if (w.size() != at) {
            return error = "'click' takes [left|right|middle] [X Y]", std::nullopt;
        }
        return c;
    }
    if (verb == "snap") {
        if (!need(2)) return std::nullopt;
        for (char ch : w[1])
            if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_' || ch == '.'))
                return error = "snap names are letters, digits, '-', '_' and '.'", std::nullopt;
        if (w[1].empty() || w[1][0] == '.') return error = "bad snap name", std::nullopt;
        if (w[1].size() > kMaxSnapName)
            return error = "snap names are at most " + std::to_string(kMaxSnapName) + " characters", std::nullopt;
        c.op = Op::Snap, c.text = w[1];
        return c;
    }
    error = "unknown command '" + verb + "'";
    return std::nullopt;
}

}  // namespace

std::optional<pc::Nanos> parse_duration(const std::string& s, bool allow_minutes) {
    // Digits with at most one point, then the unit: no signs, exponents or
    // hexadecimal.
    const std::size_t unit_at = s.find_first_not_of("0123456789.");
    const std::string_view number(s.data(), std::min(unit_at, s.size()));
    if (number.empty() || number.size() > 12 || number.find('.') != number.rfind('.')) return std::nullopt;
    double v = 0;
    if (!portable::parse_decimal(number, v)) return std::nullopt;
    const std::string_view unit = std::string_view(s).substr(number.size());
    double ns;
    if (unit == "ms") ns = v * 1e6;
    else if (unit == "s") ns = v * 1e9;
    else if (unit == "t") ns = v * 65536.0 / pc::kPitHz * 1e9;
    else if (allow_minutes && unit == "m") ns = v * 60e9;
    else if (allow_minutes && unit == "h") ns = v * 3600e9;
    else return std::nullopt;
    if (ns > 1e18) return std::nullopt;
    return pc::Nanos(ns);
}

std::optional<Script> parse_script(const std::string& text, std::string& error) {
    if (text.size() > kMaxScriptBytes) {
        error = "script: larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB";
        return std::nullopt;
    }
    Script script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::vector<bool> quoted;
        std::string why;
        if (!split(line, words, quoted, why)) {
            error = std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (words.empty()) continue;
        std::vector<Command> extra;
        auto c = parse_line(words, quoted, why, extra);
        if (!c && !why.empty()) {
            error = std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        if (c) {
            c->line = number;
            script.commands.push_back(*c);
        }
        for (auto& e : extra) {
            e.line = number;
            script.commands.push_back(e);
        }
    }
    return script;
}

std::optional<Script> load_script_file(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);  // after links
    if (ec || !fs::is_regular_file(status)) {
        error = "cannot read the script " + path + ": " +
                (ec ? ec.message() : fs::is_directory(status) ? "a directory" : "not a regular file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text(kMaxScriptBytes + 1, '\0');
    if (in.is_open()) in.read(text.data(), std::streamsize(text.size()));
    if (!in.is_open() || in.bad()) {
        error = "cannot read the script " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB";
        return std::nullopt;
    }
    std::string why;
    auto script = parse_script(text, why);
    if (!script) error = path + ":" + why;
    return script;
}

}  // namespace host
