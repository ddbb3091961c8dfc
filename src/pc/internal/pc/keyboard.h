// The keyboard and the BIOS keyboard services: key make and break codes go
// through the BIOS translation (US layout) into the buffer in the BIOS data
// area, and keep the shift-state byte true.
#pragma once
#include <cstdint>

namespace pc {

class Memory;

// Scan codes (set 1) of the keys, by where they are on the US layout. The
// grey keys (arrows, INS, DEL...) send their keypad twin's code after E0h.
namespace scan {
constexpr std::uint8_t kEsc = 0x01, kBackspace = 0x0E, kTab = 0x0F, kEnter = 0x1C;
constexpr std::uint8_t kCtrl = 0x1D, kLShift = 0x2A, kRShift = 0x36, kAlt = 0x38;
constexpr std::uint8_t kSpace = 0x39, kCapsLock = 0x3A;
constexpr std::uint8_t kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F, kF6 = 0x40, kF7 = 0x41;
constexpr std::uint8_t kF8 = 0x42, kF9 = 0x43, kF10 = 0x44, kF11 = 0x57, kF12 = 0x58;
constexpr std::uint8_t kNumLock = 0x45, kScrollLock = 0x46;
constexpr std::uint8_t kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B;
constexpr std::uint8_t kRight = 0x4D, kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51;
constexpr std::uint8_t kIns = 0x52, kDel = 0x53;
// The typing keys, row by row.
constexpr std::uint8_t k1 = 0x02, k2 = 0x03, k3 = 0x04, k4 = 0x05, k5 = 0x06, k6 = 0x07, k7 = 0x08;
constexpr std::uint8_t k8 = 0x09, k9 = 0x0A, k0 = 0x0B, kMinus = 0x0C, kEquals = 0x0D;
constexpr std::uint8_t kQ = 0x10, kW = 0x11, kE = 0x12, kR = 0x13, kT = 0x14, kY = 0x15, kU = 0x16;
constexpr std::uint8_t kI = 0x17, kO = 0x18, kP = 0x19, kLBracket = 0x1A, kRBracket = 0x1B;
constexpr std::uint8_t kA = 0x1E, kS = 0x1F, kD = 0x20, kF = 0x21, kG = 0x22, kH = 0x23, kJ = 0x24;
constexpr std::uint8_t kK = 0x25, kL = 0x26, kSemicolon = 0x27, kQuote = 0x28, kBackquote = 0x29;
constexpr std::uint8_t kBackslash = 0x2B, kZ = 0x2C, kX = 0x2D, kC = 0x2E, kV = 0x2F, kB = 0x30;
constexpr std::uint8_t kN = 0x31, kM = 0x32, kComma = 0x33, kPeriod = 0x34, kSlash = 0x35;
// The key between the left SHIFT and Z of the 102-key keyboard.
constexpr std::uint8_t kKey102 = 0x56;
// The keypad: its digits are the grey keys' twins.
constexpr std::uint8_t kPad7 = kHome, kPad8 = kUp, kPad9 = kPgUp, kPad4 = kLeft, kPad5 = 0x4C;
constexpr std::uint8_t kPad6 = kRight, kPad1 = kEnd, kPad2 = kDown, kPad3 = kPgDn, kPad0 = kIns;
constexpr std::uint8_t kPadDot = kDel, kPadStar = 0x37, kPadMinus = 0x4A, kPadPlus = 0x4E;
// After E0h: the grey keys of their own.
constexpr std::uint8_t kPadSlash = kSlash, kPrtSc = kPadStar;
}  // namespace scan

// Bits of the shift-state byte at 0040:0017h.
namespace shift {
constexpr std::uint8_t kRShift = 0x01, kLShift = 0x02, kCtrl = 0x04, kAlt = 0x08;
constexpr std::uint8_t kScroll = 0x10, kNum = 0x20, kCaps = 0x40, kInsert = 0x80;
}  // namespace shift

class Keyboard {
public:
    explicit Keyboard(Memory& mem);

    void reset();

    // A key went down or up. Returns true if a word entered the buffer.
    // `extended` marks the grey keys (E0 prefix): arrows, right CTRL/ALT...
    bool press(std::uint8_t scan_code, bool extended = false);
    void release(std::uint8_t scan_code, bool extended = false);

    // Puts a ready BIOS word (scan code high, character low) in the buffer,
    // for hosts that receive keys already decoded. False when full.
    bool push(std::uint16_t word);

    // The word that `press` would store for a key with the given shift state,
    // 0 when the combination gives nothing.
    static std::uint16_t translate(std::uint8_t scan_code, bool extended, std::uint8_t shift_state);

    // The key (and whether SHIFT is needed) that types character `c` on the
    // US layout; false when no key does.
    static bool key_for_char(char c, std::uint8_t& scan_code, bool& shifted);

    bool empty() const;
    bool full() const;  // one more key would be lost
    int room() const;   // how many more keys it takes
    std::uint16_t peek() const;  // 0 when empty
    std::uint16_t pop();         // 0 when empty

    std::uint8_t shift_state() const;
    // The enhanced keyboard's second shift byte (interrupt 16h function
    // 12h's AH): left CTRL, left ALT, right CTRL, right ALT held, then
    // SCROLL LOCK, NUM LOCK and CAPS LOCK held, and SYSREQ.
    std::uint8_t extended_shift_state() const;
    // Shift states set without a key (a host's): CTRL and ALT as the left ones.
    void set_shift_bits(std::uint8_t bits, bool down);

private:
    void set_held(std::uint16_t field, std::uint8_t bits, bool down);

    Memory& mem_;
};

}  // namespace pc
