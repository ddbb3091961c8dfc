#include "host/terminal/input_decoder.h"

#include <algorithm>
#include <array>
#include <optional>

namespace host::terminal {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kMaxSequence = 256;   // a CSI longer than this is noise
constexpr std::size_t kMaxString = 4096;    // likewise a DCS/OSC/APC reply

KeyEvent key(Key k, std::uint8_t mods = 0, KeyAction action = KeyAction::Press) {
    KeyEvent e;
    e.key = k;
    e.mods = mods;
    e.action = action;
    return e;
}

KeyEvent char_key(char32_t ch, std::uint8_t mods = 0) {
    KeyEvent e = key(Key::Char, mods);
    e.ch = ch;
    return e;
}

// The control bytes a terminal sends for keys (ESC aside).
KeyEvent control_key(unsigned char b) {
    switch (b) {
    case 0x0D: return key(Key::Enter);
    case 0x0A: return key(Key::Enter, mod::kCtrl);
    case 0x09: return key(Key::Tab);
    case 0x08:
    case 0x7F: return key(Key::Backspace);
    case 0x00: return char_key('@', mod::kCtrl);
    case 0x1C: return char_key('\\', mod::kCtrl);
    case 0x1D: return char_key(']', mod::kCtrl);
    case 0x1E: return char_key('^', mod::kCtrl);
    case 0x1F: return char_key('_', mod::kCtrl);
    default: return char_key(U'a' + (b - 1), mod::kCtrl);  // 01h-1Ah: CTRL+A..Z
    }
}

// A CSI sequence split into its parts: ESC [ marker params intermediate final.
struct Csi {
    char marker = 0;
    char intermediate = 0;  // the last of the bytes 20h-2Fh before the final
    std::vector<std::vector<int>> params;  // ';' fields, each split at ':'
    char final = 0;

    int get(std::size_t field, std::size_t part, int fallback) const {
        if (field >= params.size() || part >= params[field].size() || params[field][part] < 0)
            return fallback;
        return params[field][part];
    }
};

void parse_params(std::string_view text, Csi& csi) {
    csi.params.assign(1, {-1});
    for (char c : text) {
        auto& field = csi.params.back();
        if (c >= '0' && c <= '9') {
            int& v = field.back();
            v = v < 0 ? c - '0' : (v > 9'999'999 ? v : v * 10 + (c - '0'));
        } else if (c == ':') {
            field.push_back(-1);
        } else if (c == ';') {
            csi.params.push_back({-1});
        }
    }
}

std::uint8_t modifiers(const Csi& csi) { return std::uint8_t((std::max(csi.get(1, 0, 1), 1) - 1) & 7); }

KeyAction action(const Csi& csi) {
    switch (csi.get(1, 1, 1)) {
    case 2: return KeyAction::Repeat;
    case 3: return KeyAction::Release;
    default: return KeyAction::Press;
    }
}

std::optional<Key> tilde_key(int n) {
    switch (n) {
    case 1: case 7: return Key::Home;
    case 2: return Key::Insert;
    case 3: return Key::Delete;
    case 4: case 8: return Key::End;
    case 5: return Key::PageUp;
    case 6: return Key::PageDown;
    case 11: return Key::F1;
    case 12: return Key::F2;
    case 13: return Key::F3;
    case 14: return Key::F4;
    case 15: return Key::F5;
    case 17: return Key::F6;
    case 18: return Key::F7;
    case 19: return Key::F8;
    case 20: return Key::F9;
    case 21: return Key::F10;
    case 23: return Key::F11;
    case 24: return Key::F12;
    default: return std::nullopt;
    }
}

// Final letters shared by CSI and SS3 forms.
std::optional<Key> letter_key(char c) {
    switch (c) {
    case 'A': return Key::Up;
    case 'B': return Key::Down;
    case 'C': return Key::Right;
    case 'D': return Key::Left;
    case 'H': return Key::Home;
    case 'F': return Key::End;
    case 'E': return Key::KeypadCenter;
    case 'P': return Key::F1;
    case 'Q': return Key::F2;
    case 'R': return Key::F3;
    case 'S': return Key::F4;
    default: return std::nullopt;
    }
}

// The kitty protocol's codes for keys that are not characters.
std::optional<KeyEvent> kitty_functional(int code) {
    switch (code) {
    case 9: return key(Key::Tab);
    case 13: return key(Key::Enter);
    case 27: return key(Key::Escape);
    case 8: case 127: return key(Key::Backspace);
    case 57358: return key(Key::CapsLock);
    case 57359: return key(Key::ScrollLock);
    case 57360: return key(Key::NumLock);
    case 57409: return char_key('.');
    case 57410: return char_key('/');
    case 57411: return char_key('*');
    case 57412: return char_key('-');
    case 57413: return char_key('+');
    case 57414: return key(Key::KeypadEnter);
    case 57415: return char_key('=');
    case 57417: return key(Key::Left);
    case 57418: return key(Key::Right);
    case 57419: return key(Key::Up);
    case 57420: return key(Key::Down);
    case 57421: return key(Key::PageUp);
    case 57422: return key(Key::PageDown);
    case 57423: return key(Key::Home);
    case 57424: return key(Key::End);
    case 57425: return key(Key::Insert);
    case 57426: return key(Key::Delete);
    case 57427: return key(Key::KeypadCenter);
    case 57441: return key(Key::LeftShift);
    case 57442: return key(Key::LeftCtrl);
    case 57443: return key(Key::LeftAlt);
    case 57447: return key(Key::RightShift);
    case 57448: return key(Key::RightCtrl);
    case 57449: return key(Key::RightAlt);
    default:
        if (code >= 57399 && code <= 57408) return char_key(U'0' + (code - 57399));
        return std::nullopt;
    }
}

// CSI code[:shifted[:base]] ; mods[:event] ; text u
std::optional<KeyEvent> kitty_key(const Csi& csi) {
    int code = csi.get(0, 0, -1);
    if (code < 0) return std::nullopt;
    std::optional<KeyEvent> e = kitty_functional(code);
    if (!e) {
        if (code >= 0xE000 && code <= 0xF8FF) return std::nullopt;  // keys we do not know
        if (code > 0x10FFFF) return std::nullopt;
        std::uint8_t mods = modifiers(csi);
        char32_t ch = char32_t(code);
        int text = csi.get(2, 0, -1);
        int shifted = csi.get(0, 1, -1);
        if (text > 0 && text <= 0x10FFFF)
            ch = char32_t(text);
        else if ((mods & mod::kShift) && shifted > 0)
            ch = char32_t(shifted);
        else if ((mods & mod::kShift) && ch >= 'a' && ch <= 'z')
            ch = ch - 'a' + 'A';
        e = char_key(ch);
        int base = csi.get(0, 2, -1);
        e->base = base > 0 && base < 0x80 ? char32_t(base) : (code < 0x80 ? char32_t(code) : 0);
    }
    e->mods = modifiers(csi);
    e->action = action(csi);
    return e;
}

// SS3 finals of the application keypad.
std::optional<KeyEvent> keypad_key(char c) {
    if (c == 'M') return key(Key::KeypadEnter);
    if (c >= 'p' && c <= 'y') return char_key(U'0' + (c - 'p'));
    switch (c) {
    case 'j': return char_key('*');
    case 'k': return char_key('+');
    case 'l': return char_key(',');
    case 'm': return char_key('-');
    case 'n': return char_key('.');
    case 'o': return char_key('/');
    case 'X': return char_key('=');
    default: return std::nullopt;
    }
}

int utf8_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

void add_alt(std::vector<InputEvent>& out, std::size_t from) {
    for (std::size_t i = from; i < out.size(); ++i)
        if (auto* k = std::get_if<KeyEvent>(&out[i])) k->mods |= mod::kAlt;
}

}  // namespace

void InputDecoder::feed(std::string_view bytes, Clock::time_point now, std::vector<InputEvent>& out) {
    if (holding() && now >= deadline()) drain(true, out);
    bool was_holding = holding();
    held_.append(bytes);
    std::size_t consumed = drain(false, out);
    // Held bytes are waited for from the arrival of the first of them.
    if (holding() && (!was_holding || consumed > 0)) held_since_ = now;
}

void InputDecoder::expire(Clock::time_point now, std::vector<InputEvent>& out) {
    if (holding() && now >= deadline()) drain(true, out);
}

void InputDecoder::flush(std::vector<InputEvent>& out) { drain(true, out); }

std::size_t InputDecoder::drain(bool force, std::vector<InputEvent>& out) {
    std::size_t pos = 0;
    while (pos < held_.size()) {
        std::size_t used = 0;
        if (parse_one(std::string_view(held_).substr(pos), force, out, used) == Parse::Incomplete) break;
        pos += used;
    }
    held_.erase(0, pos);
    return pos;
}

InputDecoder::Parse InputDecoder::parse_one(std::string_view s, bool force, std::vector<InputEvent>& out,
                                            std::size_t& used) {
    bool incomplete = false;
    used = s[0] == kEsc ? parse_escape(s, force, out, incomplete) : parse_plain(s, force, out, incomplete);
    if (incomplete) return Parse::Incomplete;
    if (used == 0) used = 1;  // never stall on a byte
    return Parse::Done;
}

std::size_t InputDecoder::parse_plain(std::string_view s, bool force, std::vector<InputEvent>& out,
                                      bool& incomplete) {
    auto b = static_cast<unsigned char>(s[0]);
    if (b < 0x20 || b == 0x7F) {
        out.push_back(control_key(b));
        return 1;
    }
    if (b < 0x80) {
        out.push_back(char_key(b));
        return 1;
    }
    int n = utf8_length(b);
    if (n == 0) return 1;  // not a lead byte: dropped
    char32_t u = b & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if (std::size_t(i) >= s.size()) {
            incomplete = !force;
            return force ? s.size() : 0;
        }
        auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return i;  // broken sequence: dropped
        u = (u << 6) | (c & 0x3F);
    }
    out.push_back(char_key(u));
    return n;
}

std::size_t InputDecoder::parse_escape(std::string_view s, bool force, std::vector<InputEvent>& out,
                                       bool& incomplete) {
    if (s.size() == 1) {
        if (!force) {
            incomplete = true;
            return 0;
        }
        out.push_back(key(Key::Escape));
        return 1;
    }
    char c = s[1];
    if (c == '[') return parse_csi(s, force, out, incomplete);
    if (c == 'O') {
        std::size_t n = parse_ss3(s, out, incomplete);
        if (incomplete && force) {
            incomplete = false;
            out.push_back(char_key('O', mod::kAlt));
            return 2;
        }
        return n;
    }
    if (c == 'P' || c == ']' || c == '_' || c == '^' || c == 'X') {
        std::size_t n = parse_string(s, out, incomplete);
        if (incomplete && force) {  // it was ALT and a letter after all
            incomplete = false;
            out.push_back(char_key(static_cast<unsigned char>(c), mod::kAlt));
            return 2;
        }
        return n;
    }
    if (c == kEsc) {
        // ESC before a whole sequence: that key with ALT. Otherwise the first
        // ESC is the ESC key itself.
        if (s.size() >= 3 && (s[2] == '[' || s[2] == 'O')) {
            std::size_t from = out.size();
            bool inner_incomplete = false;
            std::size_t n = parse_escape(s.substr(1), false, out, inner_incomplete);
            if (!inner_incomplete) {
                add_alt(out, from);
                return 1 + n;
            }
            if (!force) {
                incomplete = true;
                return 0;
            }
        } else if (s.size() == 2 && !force) {
            incomplete = true;
            return 0;
        }
        out.push_back(key(Key::Escape));
        return 1;
    }
    // ALT and a key: ESC then what the key alone sends.
    std::size_t from = out.size();
    bool inner_incomplete = false;
    std::size_t n = parse_plain(s.substr(1), force, out, inner_incomplete);
    if (inner_incomplete) {
        incomplete = true;
        return 0;
    }
    add_alt(out, from);
    return 1 + n;
}

std::size_t InputDecoder::parse_csi(std::string_view s, bool force, std::vector<InputEvent>& out,
                                    bool& incomplete) {
    auto wait_or_give_up = [&](std::size_t drop) -> std::size_t {
        if (!force) {
            incomplete = true;
            return 0;
        }
        if (drop <= 2) {  // just ESC [: ALT+[
            out.push_back(char_key('[', mod::kAlt));
            return 2;
        }
        return drop;  // a cut-off sequence means nothing
    };
    if (s.size() == 2) return wait_or_give_up(2);

    // The Linux console's F1-F5: ESC [ [ A .. ESC [ [ E.
    if (s[2] == '[') {
        if (s.size() == 3) return wait_or_give_up(2);
        if (s[3] >= 'A' && s[3] <= 'E') out.push_back(key(Key(int(Key::F1) + (s[3] - 'A'))));
        return 4;
    }

    Csi csi;
    std::size_t i = 2;
    if (s[i] == '<' || s[i] == '=' || s[i] == '>' || s[i] == '?') csi.marker = s[i++];
    std::size_t params_from = i;
    while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
    std::size_t params_to = i;
    while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) csi.intermediate = s[i++];
    if (i >= s.size()) return i > kMaxSequence ? s.size() : wait_or_give_up(s.size());
    auto f = static_cast<unsigned char>(s[i]);
    if (f < 0x40 || f > 0x7E) return i;  // broken: drop what came before the stray byte
    csi.final = char(f);
    parse_params(s.substr(params_from, params_to - params_from), csi);
    std::size_t used = i + 1;

    // The old X10 mouse report: CSI M and three bytes.
    if (csi.final == 'M' && csi.marker == 0 && params_to == params_from) {
        if (s.size() < used + 3) return wait_or_give_up(s.size());
        int b = static_cast<unsigned char>(s[used]) - 32;
        int col = static_cast<unsigned char>(s[used + 1]) - 33;
        int row = static_cast<unsigned char>(s[used + 2]) - 33;
        mouse_report(b, col, row, (b & 3) == 3 && !(b & 64), out);
        return used + 3;
    }

    if (csi.marker == '<' && (csi.final == 'M' || csi.final == 'm')) {
        mouse_report(csi.get(0, 0, 0), csi.get(1, 0, 1) - 1, csi.get(2, 0, 1) - 1, csi.final == 'm', out);
        if (pixel_mouse_) std::get<MouseEvent>(out.back()).pixels = true;
        return used;
    }
    if (csi.marker == '?' && csi.intermediate == '$' && csi.final == 'y') {
        out.push_back(Reply{Reply::Kind::Mode, {csi.get(0, 0, 0), csi.get(1, 0, 0)}});
        return used;
    }
    if (csi.marker == '?' && csi.final == 'u') {
        out.push_back(Reply{Reply::Kind::KittyKeyboard, {csi.get(0, 0, 0)}});
        return used;
    }
    if (csi.marker == '?' && csi.final == 'c') {
        Reply r{Reply::Kind::DeviceAttributes, {}};
        for (std::size_t k = 0; k < csi.params.size(); ++k) r.params.push_back(csi.get(k, 0, 0));
        out.push_back(r);
        return used;
    }
    if (csi.marker != 0) return used;

    if (csi.final == 'u') {
        if (auto e = kitty_key(csi)) out.push_back(*e);
        return used;
    }
    if (csi.final == '~') {
        if (auto k = tilde_key(csi.get(0, 0, 0))) out.push_back(key(*k, modifiers(csi), action(csi)));
        return used;
    }
    if (csi.final == 'Z') {
        out.push_back(key(Key::Tab, std::uint8_t(modifiers(csi) | mod::kShift), action(csi)));
        return used;
    }
    if (auto k = letter_key(csi.final)) out.push_back(key(*k, modifiers(csi), action(csi)));
    return used;  // anything else (focus reports, ...) is ignored
}

std::size_t InputDecoder::parse_ss3(std::string_view s, std::vector<InputEvent>& out, bool& incomplete) {
    // ESC O final, or with an old-style modifier digit: ESC O 5 A.
    std::size_t i = 2;
    int m = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i < 6) m = m * 10 + (s[i++] - '0');
    if (i >= s.size()) {
        incomplete = true;
        return 0;
    }
    std::uint8_t mods = m > 1 ? std::uint8_t((m - 1) & 7) : 0;
    char f = s[i];
    if (auto k = letter_key(f)) {
        out.push_back(key(*k, mods));
    } else if (auto e = keypad_key(f)) {
        e->mods = mods;
        out.push_back(*e);
    }
    return i + 1;
}

std::size_t InputDecoder::parse_string(std::string_view s, std::vector<InputEvent>& out, bool& incomplete) {
    // DCS, OSC, APC, PM, SOS: up to BEL or ESC backslash.
    for (std::size_t i = 2; i < s.size(); ++i) {
        if (s[i] == '\a' || (s[i] == kEsc && i + 1 < s.size() && s[i + 1] == '\\')) {
            std::string_view body = s.substr(2, i - 2);
            if (s[1] == '_' && !body.empty() && body[0] == 'G') {
                bool ok = body.find(";OK") != std::string_view::npos;
                out.push_back(Reply{Reply::Kind::KittyGraphics, {ok ? 1 : 0}});
            }
            return s[i] == '\a' ? i + 1 : i + 2;
        }
        if (s[i] == kEsc && i + 1 < s.size()) break;  // ESC not followed by '\': cut off
    }
    if (s.size() > kMaxString) return s.size();
    // A string that another ESC breaks off is dropped up to that ESC.
    for (std::size_t i = 2; i + 1 < s.size(); ++i)
        if (s[i] == kEsc && s[i + 1] != '\\') return i;
    incomplete = true;
    return 0;
}

void InputDecoder::mouse_report(int code, int col, int row, bool release, std::vector<InputEvent>& out) {
    static constexpr std::array<int, 4> kBit = {button::kLeft, button::kMiddle, button::kRight, 0};
    MouseEvent e;
    e.col = col < 0 ? 0 : col;
    e.row = row < 0 ? 0 : row;
    int which = code & 3;
    if (code & 64) {
        e.kind = MouseEvent::Kind::Wheel;
    } else if (release) {
        e.kind = MouseEvent::Kind::Release;
        buttons_ = which == 3 ? 0 : buttons_ & ~kBit[which];
    } else if (code & 32) {
        e.kind = MouseEvent::Kind::Move;
        buttons_ = which == 3 ? 0 : buttons_ | kBit[which];
    } else {
        e.kind = MouseEvent::Kind::Press;
        buttons_ |= kBit[which];
    }
    e.buttons = buttons_;
    out.push_back(e);
}

}  // namespace host::terminal
