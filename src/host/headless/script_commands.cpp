#include "host/headless/script_commands.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "host/render/cp437.h"
#include "pc/keyboard.h"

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

// The words of one line, read by the parser of its verb: each says what its
// arguments are and fails with the message a person writing scripts reads.
class CommandParser {
public:
    CommandParser(const ScriptLine& line, std::string& error, std::vector<Command>& extra)
        : w_(line.words), quoted_(line.quoted), verb_(line.words[0]), error_(error), extra_(extra) {}

    std::optional<Command> wait();
    std::optional<Command> until();
    std::optional<Command> key();
    std::optional<Command> type();
    std::optional<Command> hold_or_release();
    std::optional<Command> mouse();
    std::optional<Command> press();
    std::optional<Command> click();
    std::optional<Command> snap();

private:
    std::optional<Command> fail(std::string why) {
        error_ = std::move(why);
        return std::nullopt;
    }
    // Exactly n words, the verb's among them.
    bool need(std::size_t n) {
        if (w_.size() == n) return true;
        error_ = "'" + verb_ + "' takes " + std::to_string(n - 1) + " argument" + (n == 2 ? "" : "s");
        return false;
    }
    // The optional "within DURATION" from word `at` on.
    std::optional<pc::Nanos> within(std::size_t at, pc::Nanos fallback) {
        if (w_.size() == at) return fallback;
        if (w_.size() == at + 2 && w_[at] == "within") {
            if (auto d = parse_duration(w_[at + 1])) return d;
            error_ = "bad duration '" + w_[at + 1] + "'";
            return std::nullopt;
        }
        error_ = "expected 'within DURATION' after '" + verb_ + " " + w_[1] + "'";
        return std::nullopt;
    }
    // A command that ends with the optional "within DURATION" from word `at`.
    std::optional<Command> waiting(Command c, std::size_t at, pc::Nanos fallback) {
        auto d = within(at, fallback);
        if (!d) return std::nullopt;
        c.duration = *d;
        return c;
    }
    std::optional<Command> until_text();
    std::optional<Command> until_pixel();
    std::optional<Command> until_mode();

    const std::vector<std::string>& w_;
    const std::vector<bool>& quoted_;
    const std::string& verb_;
    std::string& error_;
    std::vector<Command>& extra_;
};

struct Verb {
    std::string_view name;
    std::optional<Command> (CommandParser::*parse)();
};

constexpr Verb kVerbs[] = {
    {"wait", &CommandParser::wait},   {"until", &CommandParser::until},
    {"key", &CommandParser::key},     {"type", &CommandParser::type},
    {"hold", &CommandParser::hold_or_release}, {"release", &CommandParser::hold_or_release},
    {"mouse", &CommandParser::mouse}, {"press", &CommandParser::press},
    {"click", &CommandParser::click}, {"snap", &CommandParser::snap},
};

std::optional<Command> CommandParser::wait() {
    if (!need(2)) return std::nullopt;
    auto d = parse_duration(w_[1]);
    if (!d) return fail("bad duration '" + w_[1] + "' (a number with ms, s or t)");
    Command c{};
    c.op = Op::Wait, c.duration = *d;
    return c;
}

std::optional<Command> CommandParser::until() {
    const std::string what = w_.size() >= 2 ? w_[1] : "";
    if (what == "text" && w_.size() >= 3 && quoted_[2]) return until_text();
    if (what == "pixel") return until_pixel();
    if (what == "mode") return until_mode();
    Command c{};
    if (what == "idle") {
        c.op = Op::UntilIdle;
        return waiting(c, 2, kDefaultWithin);
    }
    if (what == "exit") {
        c.op = Op::UntilExit;
        return waiting(c, 2, 0);  // no limit
    }
    return fail("expected 'until text \"STRING\"', 'until pixel X Y COLOUR', 'until mode N', 'until idle' or 'until exit'");
}

std::optional<Command> CommandParser::until_text() {
    if (!screen_text(w_[2], error_)) return std::nullopt;
    Command c{};
    c.op = Op::UntilText, c.text = w_[2];
    return waiting(c, 3, kDefaultWithin);
}

std::optional<Command> CommandParser::until_pixel() {
    Command c{};
    int colour = 0;
    if (w_.size() < 5 || !parse_int(w_[2], c.x) || !parse_int(w_[3], c.y) || !parse_int(w_[4], colour) || c.x < 0 ||
        c.y < 0 || colour < 0 || colour > 255)
        return fail("'until pixel' takes X Y COLOUR (pixels from 0, a colour 0-255)");
    c.op = Op::UntilPixel, c.word = std::uint16_t(colour);
    return waiting(c, 5, kDefaultWithin);
}

std::optional<Command> CommandParser::until_mode() {
    int mode = 0;
    if (w_.size() < 3 || !parse_int(w_[2], mode, true) || mode < 0 || mode > 0x7F)
        return fail("'until mode' takes a video mode number (such as 3, 18 or 0x12)");
    Command c{};
    c.op = Op::UntilMode, c.word = std::uint16_t(mode);
    return waiting(c, 3, kDefaultWithin);
}

std::optional<Command> CommandParser::key() {
    if (!need(2)) return std::nullopt;
    Command c{};
    if (!parse_key_name(w_[1], c)) return fail("unknown key '" + w_[1] + "'");
    c.op = Op::Key;
    return c;
}

// Each character as the key that types it, or put in the key buffer when
// no key of the PC's keyboard types it.
std::optional<Command> CommandParser::type() {
    if (!need(2) || !quoted_[1]) return fail("'type' takes one \"TEXT\"");
    const std::u32string text = decode_utf8(w_[1]);
    if (text.size() > kMaxTypeChars)
        return fail("'type': a text of more than " + std::to_string(kMaxTypeChars) + " characters");
    for (char32_t u : text) {
        Command k{};
        k.op = Op::Key;
        bool shifted = false;
        if (u < 0x80 && pc::Keyboard::key_for_char(char(u), k.scan, shifted)) {
            k.shifted = shifted;
        } else {
            int ch = unicode_to_cp437(u);
            if (ch < 0) return fail("'type': a character the PC cannot show");
            k.op = Op::Char;
            k.word = std::uint16_t(ch);
        }
        extra_.push_back(k);
    }
    return std::nullopt;  // the characters are in `extra`
}

std::optional<Command> CommandParser::hold_or_release() {
    if (!need(2)) return std::nullopt;
    const bool hold = verb_ == "hold";
    Command c{};
    for (const auto& k : kShiftKeys)
        if (w_[1] == k.name) {
            c.op = hold ? Op::Hold : Op::Release;
            c.scan = k.scan;
            return c;
        }
    if (!hold && button_mask(w_[1])) {
        c.op = Op::MouseRelease, c.buttons = button_mask(w_[1]);
        return c;
    }
    // Any other key stays down until its release, as a game's player holds it.
    if (parse_key_name(w_[1], c)) {
        c.op = hold ? Op::Hold : Op::Release;
        c.shifted = false;
        return c;
    }
    return fail("unknown key '" + w_[1] + "' (ALT, CTRL, LSHIFT, RSHIFT, a key name" +
                (hold ? ")" : ", left, right, middle)"));
}

std::optional<Command> CommandParser::mouse() {
    Command c{};
    if (!need(3) || !parse_int(w_[1], c.x) || !parse_int(w_[2], c.y)) return fail("'mouse' takes X Y");
    c.op = Op::MouseMove;
    return c;
}

std::optional<Command> CommandParser::press() {
    if (!need(2) || !button_mask(w_[1])) return fail("'press' takes left, right or middle");
    Command c{};
    c.op = Op::MousePress, c.buttons = button_mask(w_[1]);
    return c;
}

std::optional<Command> CommandParser::click() {
    Command c{};
    c.op = Op::Click;
    c.buttons = 1;
    std::size_t at = 1;
    if (w_.size() > at && button_mask(w_[at])) c.buttons = button_mask(w_[at++]);
    if (w_.size() == at + 2) {
        if (!parse_int(w_[at], c.x) || !parse_int(w_[at + 1], c.y)) return fail("'click' takes [BUTTON] [X Y]");
        c.has_position = true;
    } else if (w_.size() != at) {
        return fail("'click' takes [left|right|middle] [X Y]");
    }
    return c;
}

std::optional<Command> CommandParser::snap() {
    if (!need(2)) return std::nullopt;
    const std::string& name = w_[1];
    for (char ch : name)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_' || ch == '.'))
            return fail("snap names are letters, digits, '-', '_' and '.'");
    if (name.empty() || name[0] == '.') return fail("bad snap name");
    if (name.size() > kMaxSnapName)
        return fail("snap names are at most " + std::to_string(kMaxSnapName) + " characters");
    Command c{};
    c.op = Op::Snap, c.text = name;
    return c;
}

}  // namespace

std::optional<Command> parse_command(const ScriptLine& line, std::string& error, std::vector<Command>& extra) {
    CommandParser parser(line, error, extra);
    for (const Verb& verb : kVerbs)
        if (line.words[0] == verb.name) return (parser.*verb.parse)();
    error = "unknown command '" + line.words[0] + "'";
    return std::nullopt;
}

}  // namespace host
