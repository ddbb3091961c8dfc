#include "host/headless/script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/render/cp437.h"
#include "pc/keyboard.h"
#include "pc/pit.h"

namespace host {
namespace {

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
bool split(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
            words.push_back(w);
            quoted.push_back(true);
            continue;
        }
        std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        words.push_back(line.substr(start, i - start));
        quoted.push_back(false);
    }
    return true;
}

bool parse_int(const std::string& s, int& out) {
    if (s.empty() || s.size() > 6) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end) return false;
    out = int(v);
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
        if (w.size() >= 3 && w[1] == "text" && quoted[2]) {
            auto d = within(3, 60 * pc::kSecond);
            if (!d) return std::nullopt;
            c.op = Op::UntilText, c.text = w[2], c.duration = *d;
            return c;
        }
        if (w.size() >= 2 && w[1] == "exit") {
            auto d = within(2, 0);
            if (!d) return std::nullopt;
            c.op = Op::UntilExit, c.duration = *d;
            return c;
        }
        error = "expected 'until text \"STRING\"' or 'until exit'";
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
        for (char32_t u : decode_utf8(w[1])) {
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
        error = "unknown key '" + w[1] + "' (ALT, CTRL, LSHIFT, RSHIFT" + (verb == "release" ? ", left, right, middle)" : ")");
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
        c.op = Op::Snap, c.text = w[1];
        return c;
    }
    error = "unknown command '" + verb + "'";
    return std::nullopt;
}

}  // namespace

std::optional<pc::Nanos> parse_duration(const std::string& s, bool allow_minutes) {
    std::size_t i = 0;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
    if (i == 0 || i > 12) return std::nullopt;
    const std::string number = s.substr(0, i);  // strtod's end pointer points into it
    char* end = nullptr;
    double v = std::strtod(number.c_str(), &end);
    if (*end || !std::isfinite(v) || v < 0) return std::nullopt;
    std::string unit = s.substr(i);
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto script = parse_script(text.str(), why);
    if (!script) error = path + ":" + why;
    return script;
}

}  // namespace host
