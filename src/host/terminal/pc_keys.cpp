/*
 * Finds the PC scan code or BIOS word for a decoded terminal key. Printable characters go through
 * a table built at compile time, other keys through a switch, and pc_key() picks between the two.
 * bios_word() builds the word itself for plain characters and otherwise hands scan code and shift
 * bits to the keyboard's own translation. No state is kept, so calls may come in any order.
 */
#include "host/terminal/pc_keys.h"

#include <array>

#include "host/render/cp437.h"
#include "pc/keyboard.h"

namespace host::terminal {
namespace {

// Scan codes of the US layout's printable characters, 20h-7Eh.
constexpr std::array<std::uint8_t, 95> kCharScan = [] {
    std::array<std::uint8_t, 95> t{};
    // Scan codes rise by one from key to key along a row, so 'w' and 'W', both at index 1, get kQ
    // + 1. Only `plain` ends the loop, so `shifted` must be just as long.
    auto row = [&t](const char* plain, const char* shifted, std::uint8_t first) {
        for (int i = 0; plain[i]; ++i) {
            t[plain[i] - 0x20] = std::uint8_t(first + i);
            t[shifted[i] - 0x20] = std::uint8_t(first + i);
        }
    };
    row("1234567890-=", "!@#$%^&*()_+", pc::scan::k1);
    row("qwertyuiop[]", "QWERTYUIOP{}", pc::scan::kQ);
    row("asdfghjkl;'`", "ASDFGHJKL:\"~", pc::scan::kA);
    row("\\zxcvbnm,./", "|ZXCVBNM<>?", pc::scan::kBackslash);
    t[0] = pc::scan::kSpace;
    return t;
}();

// 0 means no US key. The range test keeps the index inside the 95 entries.
std::uint8_t char_scan(char32_t c) { return c >= 0x20 && c <= 0x7E ? kCharScan[c - 0x20] : 0; }

std::optional<PcKey> special_key(Key k) {
    using namespace pc::scan;
    switch (k) {
    case Key::Enter: return PcKey{kEnter};
    case Key::Escape: return PcKey{kEsc};
    case Key::Tab: return PcKey{kTab};
    case Key::Backspace: return PcKey{kBackspace};
    case Key::Up: return PcKey{kUp, true};
    case Key::Down: return PcKey{kDown, true};
    case Key::Left: return PcKey{kLeft, true};
    case Key::Right: return PcKey{kRight, true};
    case Key::Home: return PcKey{kHome, true};
    case Key::End: return PcKey{kEnd, true};
    case Key::Insert: return PcKey{kIns, true};
    case Key::Delete: return PcKey{kDel, true};
    case Key::PageUp: return PcKey{kPgUp, true};
    case Key::PageDown: return PcKey{kPgDn, true};
    case Key::F11: return PcKey{kF11};
    case Key::F12: return PcKey{kF12};
    case Key::KeypadEnter: return PcKey{kEnter, true};
    case Key::KeypadCenter: return PcKey{kPad5};
    case Key::LeftShift: return PcKey{kLShift};
    case Key::RightShift: return PcKey{kRShift};
    case Key::LeftCtrl: return PcKey{kCtrl};
    case Key::RightCtrl: return PcKey{kCtrl, true};
    case Key::LeftAlt: return PcKey{kAlt};
    case Key::RightAlt: return PcKey{kAlt, true};
    case Key::CapsLock: return PcKey{kCapsLock};
    case Key::NumLock: return PcKey{kNumLock};
    case Key::ScrollLock: return PcKey{kScrollLock};
    default:
        // F1 to F10 are consecutive in the enum and in the scan codes, so F3 gives kF1 + 2; F11
        // and F12 lie apart and need their own cases.
        if (k >= Key::F1 && k <= Key::F10) return PcKey{std::uint8_t(kF1 + (int(k) - int(Key::F1)))};
        return std::nullopt;
    }
}

}  // namespace

std::optional<PcKey> pc_key(const KeyEvent& e) {
    if (e.key != Key::Char) return special_key(e.key);
    std::uint8_t s = char_scan(e.base ? e.base : e.ch);
    if (s == 0) return std::nullopt;
    return PcKey{s};
}

std::uint8_t shift_bits(std::uint8_t mods) {
    std::uint8_t bits = 0;
    // The modifier bits do not tell the side, so SHIFT counts as the left one.
    if (mods & mod::kShift) bits |= pc::shift::kLShift;
    if (mods & mod::kCtrl) bits |= pc::shift::kCtrl;
    if (mods & mod::kAlt) bits |= pc::shift::kAlt;
    return bits;
}

// Relies on the enum keeping the shift, CTRL, ALT and lock keys together, from LeftShift to
// ScrollLock.
bool is_modifier(Key k) { return k >= Key::LeftShift && k <= Key::ScrollLock; }

std::uint16_t bios_word(const KeyEvent& e) {
    if (is_modifier(e.key)) return 0;
    if (e.key == Key::Char && !(e.mods & (mod::kCtrl | mod::kAlt))) {
        // What was typed, in whatever layout: its CP437 code with the scan
        // code of its US key (none for characters off the US keys, as the
        // BIOS gives for ALT+keypad entry).
        int c = unicode_to_cp437(e.ch);
        if (c <= 0) return 0;
        // 'A' gives 1E41h: its key's scan code 1Eh above the character 41h.
        return std::uint16_t((char_scan(e.ch) << 8) | c);
    }
    auto k = pc_key(e);
    if (!k) return 0;
    return pc::Keyboard::translate(k->scan, k->extended, shift_bits(e.mods));
}

}  // namespace host::terminal
