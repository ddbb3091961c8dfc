/*
 * Turns scan codes into BIOS key words, scan code in the high byte and character in the low, and
 * queues them in the ring buffer of the BIOS data area. A press updates the shift states first,
 * then goes through translate() to push(); a release alters state bits only. pop() and peek()
 * serve the other end of the ring. Buffer pointers and shift states live in the PC's memory, so a
 * program that reads or writes those fields works on the same state as these methods.
 */
#include "pc/keyboard.h"

#include "pc/memory.h"

namespace pc {
namespace {

// Characters of the main block, by scan code: unshifted and shifted.
struct CharKey {
    std::uint8_t scan;
    char normal, shifted;
};
constexpr CharKey kCharKeys[] = {
    {0x02, '1', '!'}, {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'}, {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'}, {0x0D, '=', '+'}, {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'}, {0x14, 't', 'T'}, {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'}, {0x19, 'p', 'P'}, {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'}, {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'}, {0x30, 'b', 'B'}, {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'}, {0x35, '/', '?'}, {0x39, ' ', ' '},
};

// Null means the key has no character; translate() then gives 0 and press() stores nothing.
const CharKey* char_key(std::uint8_t scan) {
    for (const auto& k : kCharKeys)
        if (k.scan == scan) return &k;
    return nullptr;
}

// For example, scan 1Eh with 'a' gives 1E61h. A character of 0 marks a key without one, while a
// whole word of 0 means no key at all.
std::uint16_t word(std::uint8_t scan, std::uint8_t ch) { return std::uint16_t(scan << 8 | ch); }

// Function keys: F1-F10 are 3Bh-44h, F11/F12 57h/58h; their codes with
// shift, CTRL and ALT follow the BIOS's blocks.
std::uint16_t function_key(std::uint8_t scan, std::uint8_t st) {
    bool f11 = scan == scan::kF11 || scan == scan::kF12;
    // F11 and F12 do not follow on from F10, so they count from their own start. F3 (3Dh) gives n
    // = 2, and with shift 54h + 2 = 56h.
    int n = f11 ? scan - scan::kF11 : scan - scan::kF1;  // 0-based in its block
    // The order of these tests decides when several are held: ALT wins over CTRL, and CTRL over
    // shift.
    if (st & shift::kAlt) return word(f11 ? 0x8B + n : 0x68 + n, 0);
    if (st & shift::kCtrl) return word(f11 ? 0x89 + n : 0x5E + n, 0);
    if (st & (shift::kLShift | shift::kRShift)) return word(f11 ? 0x87 + n : 0x54 + n, 0);
    return word(f11 ? 0x85 + n : scan, 0);
}

// Shift plays no part here: an arrow gives the same word with or without it. CTRL is tested before
// ALT, the reverse of function_key().
std::uint16_t navigation_key(std::uint8_t scan, std::uint8_t st) {
    if (st & shift::kCtrl) {
        switch (scan) {
            case scan::kHome: return word(0x77, 0);
            case scan::kEnd: return word(0x75, 0);
            case scan::kLeft: return word(0x73, 0);
            case scan::kRight: return word(0x74, 0);
            case scan::kPgUp: return word(0x84, 0);
            case scan::kPgDn: return word(0x76, 0);
            case scan::kUp: return word(0x8D, 0);
            case scan::kDown: return word(0x91, 0);
            case scan::kIns: return word(0x92, 0);
            case scan::kDel: return word(0x93, 0);
            default: return 0;
        }
    }
    if (st & shift::kAlt) return word(scan + 0x50, 0);  // the enhanced keyboard's ALT+grey keys
    return word(scan, 0);
}

}  // namespace

// The way back from a character to its key: 'A' gives scan 1Eh with shifted true. When no key
// types the character the result is false and both outputs are left as they were.
bool Keyboard::key_for_char(char c, std::uint8_t& scan_code, bool& shifted) {
    for (const auto& k : kCharKeys) {
        if (k.normal == c || k.shifted == c) {
            scan_code = k.scan;
            // Tested against the unshifted character, so space, which is the same in both columns,
            // asks for no shift.
            shifted = k.normal != c;
            return true;
        }
    }
    switch (c) {
        case '\r': case '\n': scan_code = scan::kEnter; break;
        case '\t': scan_code = scan::kTab; break;
        case '\b': scan_code = scan::kBackspace; break;
        case 27: scan_code = scan::kEsc; break;
        default: return false;
    }
    shifted = false;
    return true;
}

Keyboard::Keyboard(Memory& mem) : mem_(mem) { reset(); }

void Keyboard::reset() {
    mem_.set_bda_word(bda::kKeyHead, bda::kKeyBufferStart);
    mem_.set_bda_word(bda::kKeyTail, bda::kKeyBufferStart);
    // These two words only publish the ring's bounds: next_slot() and room() work from the
    // constants.
    mem_.set_bda_word(bda::kKeyBufStartPtr, bda::kKeyBufferStart);
    mem_.set_bda_word(bda::kKeyBufEndPtr, bda::kKeyBufferEnd);
    mem_.set_bda_byte(bda::kShiftState, 0);
    mem_.set_bda_byte(bda::kShiftState2, 0);
    mem_.set_bda_byte(bda::kKeyboardStatus, 0);
}

namespace {
// Keys held, in the second shift byte and the keyboard status byte.
constexpr std::uint8_t kLeftCtrlHeld = 0x01, kLeftAltHeld = 0x02, kSysReqHeld = 0x04;
constexpr std::uint8_t kScrollHeld = 0x10, kNumHeld = 0x20, kCapsHeld = 0x40, kInsertHeld = 0x80;
// These belong to the keyboard status byte. 04h is right CTRL there but SysReq in the second shift
// byte, so each mask must go with its own field.
constexpr std::uint8_t kRightCtrlHeld = 0x04, kRightAltHeld = 0x08;
}  // namespace

// Other bits of the field are kept, and repeating a call changes nothing, so key repeats do no
// harm. With bits 0 the byte stays as it is.
void Keyboard::set_held(std::uint16_t field, std::uint8_t bits, bool down) {
    const std::uint8_t v = mem_.bda_byte(field);
    mem_.set_bda_byte(field, std::uint8_t(down ? (v | bits) : (v & ~bits)));
}

// Merges two bytes into the AH value of INT 16h function 12h. SysReq moves to 80h because its own
// 04h would collide with right CTRL; the Insert bit, also 80h, is therefore masked out. Left ALT
// with right CTRL gives 02h | 04h = 06h.
std::uint8_t Keyboard::extended_shift_state() const {
    const std::uint8_t held = mem_.bda_byte(bda::kShiftState2), status = mem_.bda_byte(bda::kKeyboardStatus);
    return std::uint8_t((held & (kLeftCtrlHeld | kLeftAltHeld)) | (status & (kRightCtrlHeld | kRightAltHeld)) |
                        (held & (kScrollHeld | kNumHeld | kCapsHeld)) | ((held & kSysReqHeld) ? 0x80 : 0));
}

// The result depends on the arguments alone, and 0 means the key gives no word. `extended` matters
// only for ENTER.
std::uint16_t Keyboard::translate(std::uint8_t sc, bool extended, std::uint8_t st) {
    const bool shifted = st & (shift::kLShift | shift::kRShift);
    const bool ctrl = st & shift::kCtrl, alt = st & shift::kAlt;
    if ((sc >= scan::kF1 && sc <= scan::kF10) || sc == scan::kF11 || sc == scan::kF12)
        return function_key(sc, st);
    // 4Ah, 4Ch and 4Eh sit inside this range but are the keypad's minus, 5 and plus, not
    // navigation keys.
    if (sc >= scan::kHome && sc <= scan::kDel && sc != 0x4A && sc != 0x4C && sc != 0x4E)
        return navigation_key(sc, st);
    switch (sc) {
        case scan::kEsc: return alt ? word(0x01, 0) : word(0x01, 0x1B);
        case scan::kBackspace: return alt ? word(0x0E, 0) : ctrl ? word(0x0E, 0x7F) : word(0x0E, 0x08);
        case scan::kTab:
            return alt ? word(0xA5, 0) : ctrl ? word(0x94, 0) : shifted ? word(0x0F, 0) : word(0x0F, 0x09);
        case scan::kEnter:
            if (alt) return word(extended ? 0xA6 : 0x1C, 0);
            // The grey ENTER gives E00Dh; function 00h of INT 16h turns that into 1C0Dh for
            // programs that know only the classic keys.
            return word(extended ? 0xE0 : 0x1C, ctrl ? 0x0A : 0x0D);
        default: break;
    }
    const CharKey* k = char_key(sc);
    if (!k) return 0;
    char c = k->normal;
    const bool letter = c >= 'a' && c <= 'z';
    if (alt) {
        if (letter || sc == 0x39) return word(sc, sc == 0x39 ? ' ' : 0);
        // 02h + 76h = 78h for ALT+1, up to 0Dh + 76h = 83h for ALT+=.
        if (sc >= 0x02 && sc <= 0x0D) return word(sc + 0x76, 0);  // ALT+1 ... ALT+=
        return 0;
    }
    if (ctrl) {
        // CTRL+C gives 'c' - 'a' + 1 = 3, the word 2E03h.
        if (letter) return word(sc, std::uint8_t(c - 'a' + 1));
        // The switch is on the unshifted character, so CTRL+6 gives 1Eh whether shift is held or
        // not.
        switch (c) {
            case '[': return word(sc, 0x1B);
            case '\\': return word(sc, 0x1C);
            case ']': return word(sc, 0x1D);
            case '6': return word(sc, 0x1E);
            case '-': return word(sc, 0x1F);
            // The character is NUL, but the word 0300h is not 0, so press() still stores it.
            case '2': return word(0x03, 0);
            case ' ': return word(sc, ' ');
            default: return 0;
        }
    }
    bool upper = shifted;
    // Caps Lock reverses shift for letters only: with both on, the A key gives 'a', while the 1
    // key still follows shift alone.
    if (letter && (st & shift::kCaps)) upper = !upper;
    return word(sc, std::uint8_t(upper ? k->shifted : k->normal));
}

// True only when a word went into the buffer: shift and lock keys, keys without a word and a full
// buffer all give false.
bool Keyboard::press(std::uint8_t sc, bool extended) {
    // A lock key toggles once however long it is held (its repeats do not).
    const auto lock = [this](std::uint8_t held, std::uint8_t state) {
        // The held bit must be tested before it is set below. The first make code finds it clear
        // and toggles the state; repeats find it set until release() clears it.
        if (!(mem_.bda_byte(bda::kShiftState2) & held))
            mem_.set_bda_byte(bda::kShiftState, shift_state() ^ state);
        set_held(bda::kShiftState2, held, true);
    };
    switch (sc) {
        case scan::kLShift: set_shift_bits(shift::kLShift, true); return false;
        case scan::kRShift: set_shift_bits(shift::kRShift, true); return false;
        case scan::kCtrl:
            if (extended)
                set_held(bda::kKeyboardStatus, kRightCtrlHeld, true);
            else
                set_held(bda::kShiftState2, kLeftCtrlHeld, true);
            // The first shift byte has one CTRL bit for both sides; the side bits set above let
            // release() tell when neither is down.
            set_held(bda::kShiftState, shift::kCtrl, true);
            return false;
        case scan::kAlt:
            if (extended)
                set_held(bda::kKeyboardStatus, kRightAltHeld, true);
            else
                set_held(bda::kShiftState2, kLeftAltHeld, true);
            set_held(bda::kShiftState, shift::kAlt, true);
            return false;
        case scan::kCapsLock: lock(kCapsHeld, shift::kCaps); return false;
        case scan::kNumLock: lock(kNumHeld, shift::kNum); return false;
        case scan::kScrollLock: lock(kScrollHeld, shift::kScroll); return false;
        default: break;
    }
    if (sc == scan::kIns) {
        // Insert toggles its state once per press, and not with CTRL or ALT. Unlike the lock keys
        // it then goes on to translate(), so each repeat still stores a word.
        if (!(mem_.bda_byte(bda::kShiftState2) & kInsertHeld) && !(shift_state() & (shift::kCtrl | shift::kAlt)))
            mem_.set_bda_byte(bda::kShiftState, shift_state() ^ shift::kInsert);
        set_held(bda::kShiftState2, kInsertHeld, true);
    }
    std::uint16_t w = translate(sc, extended, shift_state());
    return w != 0 && push(w);
}

void Keyboard::release(std::uint8_t sc, bool extended) {
    // CTRL and ALT stay down while the key of the other side is held.
    const auto one_side = [this, extended](std::uint8_t left, std::uint8_t right, std::uint8_t state) {
        if (extended)
            set_held(bda::kKeyboardStatus, right, false);
        else
            set_held(bda::kShiftState2, left, false);
        // Looks at the opposite side's byte. With both CTRL keys down, letting go of the right one
        // leaves left CTRL's 01h set, so the common CTRL bit stays.
        const bool other = extended ? mem_.bda_byte(bda::kShiftState2) & left : mem_.bda_byte(bda::kKeyboardStatus) & right;
        if (!other) set_held(bda::kShiftState, state, false);
    };
    switch (sc) {
        case scan::kLShift: set_shift_bits(shift::kLShift, false); break;
        case scan::kRShift: set_shift_bits(shift::kRShift, false); break;
        case scan::kCtrl: one_side(kLeftCtrlHeld, kRightCtrlHeld, shift::kCtrl); break;
        case scan::kAlt: one_side(kLeftAltHeld, kRightAltHeld, shift::kAlt); break;
        // Only the held bit goes, which arms the next toggle; the lock state itself stays.
        case scan::kCapsLock: set_held(bda::kShiftState2, kCapsHeld, false); break;
        case scan::kNumLock: set_held(bda::kShiftState2, kNumHeld, false); break;
        case scan::kScrollLock: set_held(bda::kShiftState2, kScrollHeld, false); break;
        case scan::kIns: set_held(bda::kShiftState2, kInsertHeld, false); break;
        default: break;
    }
}

// kKeyBufferEnd is the offset just past the last slot, so a pointer reaching it wraps to the
// start.
static std::uint16_t next_slot(std::uint16_t p) {
    p += 2;
    return p >= bda::kKeyBufferEnd ? bda::kKeyBufferStart : p;
}

bool Keyboard::push(std::uint16_t w) {
    if (full()) return false;  // the BIOS drops the key
    std::uint16_t tail = mem_.bda_word(bda::kKeyTail);
    mem_.set_bda_word(tail, w);
    mem_.set_bda_word(bda::kKeyTail, next_slot(tail));
    return true;
}

// Full is declared with one slot still free: filling it would make tail equal head, which means
// empty.
bool Keyboard::full() const { return next_slot(mem_.bda_word(bda::kKeyTail)) == mem_.bda_word(bda::kKeyHead); }

int Keyboard::room() const {
    constexpr int kSlots = (bda::kKeyBufferEnd - bda::kKeyBufferStart) / 2;
    // Negative once the tail has wrapped behind the head, hence the kSlots added below. With 16
    // slots, head at slot 14 and tail at slot 2, used is -12, (-12 + 16) % 16 = 4, and 11 are
    // left.
    const int used = (mem_.bda_word(bda::kKeyTail) - mem_.bda_word(bda::kKeyHead)) / 2;
    return kSlots - 1 - (used + kSlots) % kSlots;  // one slot always stays free
}

bool Keyboard::empty() const { return mem_.bda_word(bda::kKeyHead) == mem_.bda_word(bda::kKeyTail); }

// The inner read fetches the head offset, the outer one the word stored there. A program can store
// a word of 0 through INT 16h function 05h, so 0 alone does not prove the buffer empty; callers
// ask empty().
std::uint16_t Keyboard::peek() const { return empty() ? 0 : mem_.bda_word(mem_.bda_word(bda::kKeyHead)); }

std::uint16_t Keyboard::pop() {
    // Moving the head past the tail would make an empty ring look almost full.
    if (empty()) return 0;
    std::uint16_t head = mem_.bda_word(bda::kKeyHead);
    std::uint16_t w = mem_.bda_word(head);
    mem_.set_bda_word(bda::kKeyHead, next_slot(head));
    return w;
}

std::uint8_t Keyboard::shift_state() const { return mem_.bda_byte(bda::kShiftState); }

// Sets the bits to the given state, lock bits included, where press() toggles those.
void Keyboard::set_shift_bits(std::uint8_t bits, bool down) {
    std::uint8_t s = shift_state();
    mem_.set_bda_byte(bda::kShiftState, down ? (s | bits) : (s & ~bits));
    // CTRL and ALT without a side are the left ones; let go, both are.
    const std::uint8_t left = std::uint8_t(((bits & shift::kCtrl) ? kLeftCtrlHeld : 0) | ((bits & shift::kAlt) ? kLeftAltHeld : 0));
    const std::uint8_t right = std::uint8_t(((bits & shift::kCtrl) ? kRightCtrlHeld : 0) | ((bits & shift::kAlt) ? kRightAltHeld : 0));
    // For bits without CTRL or ALT both masks are 0, and the side bits stay untouched.
    set_held(bda::kShiftState2, left, down);
    if (!down) set_held(bda::kKeyboardStatus, right, false);
}

}  // namespace pc
