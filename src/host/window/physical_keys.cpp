#include "host/window/physical_keys.h"

#include <array>
#include <cstdint>

#include "pc/keyboard.h"

namespace host {
namespace {

using namespace pc::scan;

struct PhysicalKey {
    std::uint8_t usage;     // USB HID usage, keyboard page (07h)
    std::string_view code;  // KeyboardEvent.code
    PcKey pc;
};

constexpr PcKey grey(std::uint8_t scan) { return {scan, true}; }

// By usage. ISO keyboards' key left of ENTER (usage 32h) is the US layout's
// backslash, and a page calls it "Backslash" too.
constexpr PhysicalKey kKeys[] = {
    {0x04, "KeyA", {kA}}, {0x05, "KeyB", {kB}}, {0x06, "KeyC", {kC}}, {0x07, "KeyD", {kD}},
    {0x08, "KeyE", {kE}}, {0x09, "KeyF", {kF}}, {0x0A, "KeyG", {kG}}, {0x0B, "KeyH", {kH}},
    {0x0C, "KeyI", {kI}}, {0x0D, "KeyJ", {kJ}}, {0x0E, "KeyK", {kK}}, {0x0F, "KeyL", {kL}},
    {0x10, "KeyM", {kM}}, {0x11, "KeyN", {kN}}, {0x12, "KeyO", {kO}}, {0x13, "KeyP", {kP}},
    {0x14, "KeyQ", {kQ}}, {0x15, "KeyR", {kR}}, {0x16, "KeyS", {kS}}, {0x17, "KeyT", {kT}},
    {0x18, "KeyU", {kU}}, {0x19, "KeyV", {kV}}, {0x1A, "KeyW", {kW}}, {0x1B, "KeyX", {kX}},
    {0x1C, "KeyY", {kY}}, {0x1D, "KeyZ", {kZ}},
    {0x1E, "Digit1", {k1}}, {0x1F, "Digit2", {k2}}, {0x20, "Digit3", {k3}}, {0x21, "Digit4", {k4}},
    {0x22, "Digit5", {k5}}, {0x23, "Digit6", {k6}}, {0x24, "Digit7", {k7}}, {0x25, "Digit8", {k8}},
    {0x26, "Digit9", {k9}}, {0x27, "Digit0", {k0}},
    {0x28, "Enter", {kEnter}}, {0x29, "Escape", {kEsc}}, {0x2A, "Backspace", {kBackspace}},
    {0x2B, "Tab", {kTab}}, {0x2C, "Space", {kSpace}}, {0x2D, "Minus", {kMinus}}, {0x2E, "Equal", {kEquals}},
    {0x2F, "BracketLeft", {kLBracket}}, {0x30, "BracketRight", {kRBracket}}, {0x31, "Backslash", {kBackslash}},
    {0x32, "Backslash", {kBackslash}}, {0x33, "Semicolon", {kSemicolon}}, {0x34, "Quote", {kQuote}},
    {0x35, "Backquote", {kBackquote}}, {0x36, "Comma", {kComma}}, {0x37, "Period", {kPeriod}},
    {0x38, "Slash", {kSlash}}, {0x39, "CapsLock", {kCapsLock}},
    {0x3A, "F1", {kF1}}, {0x3B, "F2", {kF2}}, {0x3C, "F3", {kF3}}, {0x3D, "F4", {kF4}},
    {0x3E, "F5", {kF5}}, {0x3F, "F6", {kF6}}, {0x40, "F7", {kF7}}, {0x41, "F8", {kF8}},
    {0x42, "F9", {kF9}}, {0x43, "F10", {kF10}}, {0x44, "F11", {kF11}}, {0x45, "F12", {kF12}},
    {0x46, "PrintScreen", grey(kPrtSc)}, {0x47, "ScrollLock", {kScrollLock}},
    {0x49, "Insert", grey(kIns)}, {0x4A, "Home", grey(kHome)}, {0x4B, "PageUp", grey(kPgUp)},
    {0x4C, "Delete", grey(kDel)}, {0x4D, "End", grey(kEnd)}, {0x4E, "PageDown", grey(kPgDn)},
    {0x4F, "ArrowRight", grey(kRight)}, {0x50, "ArrowLeft", grey(kLeft)}, {0x51, "ArrowDown", grey(kDown)},
    {0x52, "ArrowUp", grey(kUp)},
    {0x53, "NumLock", {kNumLock}}, {0x54, "NumpadDivide", grey(kPadSlash)},
    {0x55, "NumpadMultiply", {kPadStar}}, {0x56, "NumpadSubtract", {kPadMinus}},
    {0x57, "NumpadAdd", {kPadPlus}}, {0x58, "NumpadEnter", grey(kEnter)},
    {0x59, "Numpad1", {kPad1}}, {0x5A, "Numpad2", {kPad2}}, {0x5B, "Numpad3", {kPad3}},
    {0x5C, "Numpad4", {kPad4}}, {0x5D, "Numpad5", {kPad5}}, {0x5E, "Numpad6", {kPad6}},
    {0x5F, "Numpad7", {kPad7}}, {0x60, "Numpad8", {kPad8}}, {0x61, "Numpad9", {kPad9}},
    {0x62, "Numpad0", {kPad0}}, {0x63, "NumpadDecimal", {kPadDot}}, {0x64, "IntlBackslash", {kKey102}},
    {0xE0, "ControlLeft", {kCtrl}}, {0xE1, "ShiftLeft", {kLShift}}, {0xE2, "AltLeft", {kAlt}},
    {0xE4, "ControlRight", grey(kCtrl)}, {0xE5, "ShiftRight", {kRShift}}, {0xE6, "AltRight", grey(kAlt)},
};

constexpr auto kByUsage = [] {
    std::array<PcKey, 256> t{};
    for (const PhysicalKey& k : kKeys) t[k.usage] = k.pc;
    return t;
}();

}  // namespace

std::optional<PcKey> pc_key_for_usage(int usage) {
    if (usage < 0 || usage >= int(kByUsage.size()) || kByUsage[std::size_t(usage)].scan == 0) return std::nullopt;
    return kByUsage[std::size_t(usage)];
}

std::optional<PcKey> pc_key_for_code(std::string_view code) {
    // A key event at a time: a look through a hundred names costs nothing.
    for (const PhysicalKey& k : kKeys)
        if (k.code == code) return k.pc;
    return std::nullopt;
}

}  // namespace host
