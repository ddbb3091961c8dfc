// What the terminal's input bytes mean: keys, mouse reports and the
// terminal's answers to our queries.
#pragma once
#include <cstdint>
#include <variant>
#include <vector>

namespace host::terminal {

enum class Key : std::uint8_t {
    Char,  // a character key; KeyEvent::ch holds it
    Enter, Escape, Tab, Backspace,
    Up, Down, Left, Right, Home, End, Insert, Delete, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KeypadEnter, KeypadCenter,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    CapsLock, NumLock, ScrollLock,
};

// Modifier bits, as the terminal encodes them (its parameter minus one).
namespace mod {
constexpr std::uint8_t kShift = 1, kAlt = 2, kCtrl = 4;
}

enum class KeyAction : std::uint8_t { Press, Repeat, Release };

struct KeyEvent {
    Key key = Key::Char;
    char32_t ch = 0;    // Key::Char: the character the key gives (shift applied when known)
    char32_t base = 0;  // Key::Char: the key's unshifted character on a US PC layout, when told (kitty)
    std::uint8_t mods = 0;
    KeyAction action = KeyAction::Press;
    bool operator==(const KeyEvent&) const = default;
};

// Buttons in the PC driver's bits.
namespace button {
constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
}

struct MouseEvent {
    enum class Kind : std::uint8_t { Press, Release, Move, Wheel };
    Kind kind = Kind::Move;
    int col = 0, row = 0;  // 0-based terminal cell, or pixel when `pixels`
    int buttons = 0;       // buttons held after the event
    bool pixels = false;   // an SGR-Pixels report (mode 1016): col and row are pixels
    bool operator==(const MouseEvent&) const = default;
};

// Answers to the queries the host sends at start-up.
struct Reply {
    enum class Kind : std::uint8_t {
        KittyKeyboard,     // CSI ? flags u: the kitty keyboard protocol is there
        DeviceAttributes,  // CSI ? params c (param 4: sixel graphics)
        KittyGraphics,     // APC G ... ;OK ST
        Mode,              // CSI ? mode ; state $ y: whether a private mode is known (state 0: not)
    };
    Kind kind;
    std::vector<int> params;
    bool operator==(const Reply&) const = default;
};

using InputEvent = std::variant<KeyEvent, MouseEvent, Reply>;

}  // namespace host::terminal
