#include "host/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include "print_events.h"

namespace host::terminal {
namespace {

using namespace std::chrono_literals;
using Clock = InputDecoder::Clock;
const Clock::time_point t0{};

KeyEvent K(Key k, std::uint8_t mods = 0, KeyAction a = KeyAction::Press) {
    KeyEvent e;
    e.key = k;
    e.mods = mods;
    e.action = a;
    return e;
}
KeyEvent C(char32_t ch, std::uint8_t mods = 0, char32_t base = 0, KeyAction a = KeyAction::Press) {
    KeyEvent e = K(Key::Char, mods, a);
    e.ch = ch;
    e.base = base;
    return e;
}
MouseEvent M(MouseEvent::Kind kind, int col, int row, int buttons) { return {kind, col, row, buttons}; }

constexpr auto S = mod::kShift, A = mod::kAlt, Ct = mod::kCtrl;
constexpr auto Rel = KeyAction::Release, Rep = KeyAction::Repeat;
using MK = MouseEvent::Kind;

struct Case {
    const char* what;
    std::string bytes;
    std::vector<InputEvent> events;
};

// Everything arrives at once, then the ESC timeout passes.
std::vector<InputEvent> decode_whole(const std::string& bytes) {
    InputDecoder d;
    std::vector<InputEvent> out;
    d.feed(bytes, t0, out);
    d.expire(t0 + 1s, out);
    return out;
}

// One byte per read, each within the timeout of the one before.
std::vector<InputEvent> decode_bytewise(const std::string& bytes) {
    InputDecoder d;
    std::vector<InputEvent> out;
    auto t = t0;
    for (char c : bytes) d.feed(std::string_view(&c, 1), t += 1ms, out);
    d.expire(t + 1s, out);
    return out;
}

const std::vector<Case> kCases = {
    // characters
    {"letter", "a", {C('a')}},
    {"capital", "A", {C('A')}},
    {"digit and space", "1 ", {C('1'), C(' ')}},
    {"UTF-8 e acute", "\xc3\xa9", {C(0xE9)}},
    {"UTF-8 box drawing", "\xe2\x94\x80", {C(0x2500)}},
    {"UTF-8 four bytes", "\xf0\x9f\x98\x80", {C(0x1F600)}},
    // keys of their own
    {"ENTER", "\r", {K(Key::Enter)}},
    {"line feed is CTRL+ENTER", "\n", {K(Key::Enter, Ct)}},
    {"ESC alone", "\x1b", {K(Key::Escape)}},
    {"TAB", "\t", {K(Key::Tab)}},
    {"SHIFT+TAB", "\x1b[Z", {K(Key::Tab, S)}},
    {"BACKSPACE as DEL", "\x7f", {K(Key::Backspace)}},
    {"BACKSPACE as BS", "\x08", {K(Key::Backspace)}},
    // cursor keys, normal and application modes
    {"arrows CSI", "\x1b[A\x1b[B\x1b[C\x1b[D", {K(Key::Up), K(Key::Down), K(Key::Right), K(Key::Left)}},
    {"arrows SS3", "\x1bOA\x1bOB\x1bOC\x1bOD", {K(Key::Up), K(Key::Down), K(Key::Right), K(Key::Left)}},
    {"CTRL+UP xterm", "\x1b[1;5A", {K(Key::Up, Ct)}},
    {"ALT+LEFT xterm", "\x1b[1;3D", {K(Key::Left, A)}},
    {"SHIFT+RIGHT old SS3", "\x1bO2C", {K(Key::Right, S)}},
    {"HOME/END xterm", "\x1b[H\x1b[F", {K(Key::Home), K(Key::End)}},
    {"HOME/END SS3", "\x1bOH\x1bOF", {K(Key::Home), K(Key::End)}},
    {"HOME/END VT220 and Linux", "\x1b[1~\x1b[4~", {K(Key::Home), K(Key::End)}},
    {"HOME/END rxvt", "\x1b[7~\x1b[8~", {K(Key::Home), K(Key::End)}},
    {"INS DEL PGUP PGDN", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {K(Key::Insert), K(Key::Delete), K(Key::PageUp), K(Key::PageDown)}},
    {"CTRL+DEL", "\x1b[3;5~", {K(Key::Delete, Ct)}},
    {"modifier 0 means none", "\x1b[1;0A", {K(Key::Up)}},
    // function keys
    {"F1-F4 xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {K(Key::F1), K(Key::F2), K(Key::F3), K(Key::F4)}},
    {"F1-F4 VT220", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {K(Key::F1), K(Key::F2), K(Key::F3), K(Key::F4)}},
    {"F1-F5 Linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
     {K(Key::F1), K(Key::F2), K(Key::F3), K(Key::F4), K(Key::F5)}},
    {"F5-F12", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     {K(Key::F5), K(Key::F6), K(Key::F7), K(Key::F8), K(Key::F9), K(Key::F10), K(Key::F11), K(Key::F12)}},
    {"SHIFT+F1 xterm", "\x1b[1;2P", {K(Key::F1, S)}},
    {"CTRL+F5", "\x1b[15;5~", {K(Key::F5, Ct)}},
    {"keypad ENTER", "\x1bOM", {K(Key::KeypadEnter)}},
    // CTRL and ALT
    {"CTRL+A, CTRL+C, CTRL+Z", "\x01\x03\x1a", {C('a', Ct), C('c', Ct), C('z', Ct)}},
    {"CTRL+@", std::string(1, '\0'), {C('@', Ct)}},
    {"ALT+x", "\x1bx", {C('x', A)}},
    {"ALT+X", "\x1bX", {C('X', A)}},
    {"ALT+CTRL+A", "\x1b\x01", {C('a', A | Ct)}},
    {"ALT+BACKSPACE", "\x1b\x7f", {K(Key::Backspace, A)}},
    {"ALT+ENTER", "\x1b\r", {K(Key::Enter, A)}},
    {"ALT+UP by ESC prefix", "\x1b\x1b[A", {K(Key::Up, A)}},
    {"ALT+e acute", "\x1b\xc3\xa9", {C(0xE9, A)}},
    {"ALT+[ held past the timeout", "\x1b[", {C('[', A)}},
    {"ALT+O held past the timeout", "\x1bO", {C('O', A)}},
    {"ALT+P held past the timeout", "\x1bP", {C('P', A)}},
    {"two ESC keys", "\x1b\x1b", {K(Key::Escape), K(Key::Escape)}},
    // mouse, SGR (1006): button press, drag, release; cells are 0-based
    {"SGR left click", "\x1b[<0;10;5M\x1b[<0;10;5m",
     {M(MK::Press, 9, 4, button::kLeft), M(MK::Release, 9, 4, 0)}},
    {"SGR drag", "\x1b[<0;1;1M\x1b[<32;2;1M\x1b[<32;3;2M\x1b[<0;3;2m",
     {M(MK::Press, 0, 0, 1), M(MK::Move, 1, 0, 1), M(MK::Move, 2, 1, 1), M(MK::Release, 2, 1, 0)}},
    {"SGR motion without buttons", "\x1b[<35;80;25M", {M(MK::Move, 79, 24, 0)}},
    {"SGR right and middle", "\x1b[<2;5;5M\x1b[<1;5;5M\x1b[<2;5;5m",
     {M(MK::Press, 4, 4, button::kRight), M(MK::Press, 4, 4, button::kRight | button::kMiddle),
      M(MK::Release, 4, 4, button::kMiddle)}},
    {"SGR with modifiers", "\x1b[<16;3;4M", {M(MK::Press, 2, 3, button::kLeft)}},
    {"SGR wheel", "\x1b[<64;3;3M", {M(MK::Wheel, 2, 2, 0)}},
    {"SGR beyond column 223", "\x1b[<0;300;2M", {M(MK::Press, 299, 1, 1)}},
    {"X10 press and release", "\x1b[M #!\x1b[M##!", {M(MK::Press, 2, 0, 1), M(MK::Release, 2, 0, 0)}},
    // kitty keyboard protocol
    {"kitty letter", "\x1b[97u", {C('a', 0, 'a')}},
    {"kitty SHIFT+a without text", "\x1b[97;2u", {C('A', S, 'a')}},
    {"kitty SHIFT+a with text", "\x1b[97;2;65u", {C('A', S, 'a')}},
    {"kitty shifted key", "\x1b[49:33;2u", {C('!', S, '1')}},
    {"kitty other layout", "\x1b[1092::97;1;1092u", {C(0x444, 0, 'a')}},
    {"kitty ALT+x", "\x1b[120;3u", {C('x', A, 'x')}},
    {"kitty key up", "\x1b[97;1:3u", {C('a', 0, 'a', Rel)}},
    {"kitty repeat", "\x1b[3;1:2~", {K(Key::Delete, 0, Rep)}},
    {"kitty left ALT down and up", "\x1b[57443;3u\x1b[57443;3:3u", {K(Key::LeftAlt, A), K(Key::LeftAlt, A, Rel)}},
    {"kitty right CTRL", "\x1b[57448;5u", {K(Key::RightCtrl, Ct)}},
    {"kitty ENTER TAB BACKSPACE ESC", "\x1b[13u\x1b[9u\x1b[127u\x1b[27u",
     {K(Key::Enter), K(Key::Tab), K(Key::Backspace), K(Key::Escape)}},
    {"kitty arrow up released", "\x1b[1;1:3A", {K(Key::Up, 0, Rel)}},
    {"kitty F3", "\x1b[13~", {K(Key::F3)}},
    {"kitty keypad 7", "\x1b[57406u", {C('7')}},
    {"kitty unknown key", "\x1b[57376u", {}},
    // the terminal's answers
    {"kitty keyboard flags", "\x1b[?1u", {Reply{Reply::Kind::KittyKeyboard, {1}}}},
    {"device attributes", "\x1b[?62;4;22c", {Reply{Reply::Kind::DeviceAttributes, {62, 4, 22}}}},
    {"kitty graphics OK", "\x1b_Gi=31;OK\x1b\\", {Reply{Reply::Kind::KittyGraphics, {1}}}},
    {"kitty graphics error", "\x1b_Gi=31;EINVAL:bad\x1b\\", {Reply{Reply::Kind::KittyGraphics, {0}}}},
    {"private mode known", "\x1b[?1016;2$y", {Reply{Reply::Kind::Mode, {1016, 2}}}},
    {"private mode unknown", "\x1b[?1016;0$y", {Reply{Reply::Kind::Mode, {1016, 0}}}},
    {"OSC reply ended by BEL", "\x1b]11;rgb:0000/0000/0000\ax", {C('x')}},
    // noise
    {"focus report ignored", "\x1b[I\x1b[Ox", {C('x')}},
    {"cut-off CSI", "\x1b[1;5", {}},
    {"stray byte inside CSI", "\x1b[1\x01", {C('a', Ct)}},
    {"invalid UTF-8", "\xff\x80z", {C('z')}},
    {"broken UTF-8", "\xc3z", {C('z')}},
};

TEST(InputDecoder, DecodesTheTable) {
    for (const Case& c : kCases) EXPECT_EQ(decode_whole(c.bytes), c.events) << c.what;
}

// Once the terminal reports the mouse in pixels (mode 1016), SGR reports
// carry 0-based pixels; the X10 form never does.
TEST(InputDecoder, PixelMouseReportsAreMarked) {
    InputDecoder d;
    d.set_pixel_mouse(true);
    std::vector<InputEvent> out;
    d.feed("\x1b[<0;321;123M\x1b[<32;400;250M\x1b[<0;400;250m", InputDecoder::Clock::now(), out);
    MouseEvent press = M(MK::Press, 320, 122, button::kLeft), drag = M(MK::Move, 399, 249, button::kLeft),
               up = M(MK::Release, 399, 249, 0);
    press.pixels = drag.pixels = up.pixels = true;
    EXPECT_EQ(out, (std::vector<InputEvent>{press, drag, up}));
}

TEST(InputDecoder, SplitSequencesDecodeTheSame) {
    for (const Case& c : kCases) EXPECT_EQ(decode_bytewise(c.bytes), c.events) << c.what;
}

TEST(InputDecoder, LoneEscWaitsForTheTimeout) {
    InputDecoder d;
    std::vector<InputEvent> out;
    d.feed("\x1b", t0, out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(d.holding());
    EXPECT_EQ(d.deadline(), t0 + InputDecoder::kEscTimeout);
    d.expire(t0 + InputDecoder::kEscTimeout - 1ms, out);
    EXPECT_TRUE(out.empty());
    d.expire(t0 + InputDecoder::kEscTimeout, out);
    EXPECT_EQ(out, std::vector<InputEvent>{K(Key::Escape)});
    EXPECT_FALSE(d.holding());
}

TEST(InputDecoder, LateByteAfterEscIsAKeyOfItsOwn) {
    InputDecoder d;
    std::vector<InputEvent> out;
    d.feed("\x1b", t0, out);
    d.feed("x", t0 + 200ms, out);
    EXPECT_EQ(out, (std::vector<InputEvent>{K(Key::Escape), C('x')}));
}

TEST(InputDecoder, SequenceCompletedWithinTheTimeout) {
    InputDecoder d;
    std::vector<InputEvent> out;
    d.feed("\x1b[1;", t0, out);
    d.feed("5", t0 + 20ms, out);
    d.feed("A", t0 + 40ms, out);
    EXPECT_EQ(out, std::vector<InputEvent>{K(Key::Up, Ct)});
}

TEST(InputDecoder, TimeoutCountsFromTheFirstHeldByte) {
    InputDecoder d;
    std::vector<InputEvent> out;
    d.feed("a\x1b", t0, out);
    d.feed("[", t0 + 30ms, out);
    EXPECT_EQ(d.deadline(), t0 + InputDecoder::kEscTimeout);
    d.feed("b", t0 + 10ms, out);  // bytes after a held ESC: no reset
    EXPECT_EQ(d.deadline(), t0 + InputDecoder::kEscTimeout);
}

TEST(InputDecoder, FloodOfParametersDoesNotGrowWithoutEnd) {
    InputDecoder d;
    std::vector<InputEvent> out;
    d.feed("\x1b[" + std::string(10000, '1'), t0, out);
    EXPECT_FALSE(d.holding());
    d.feed("q", t0, out);
    EXPECT_EQ(out, std::vector<InputEvent>{C('q')});
}

}  // namespace
}  // namespace host::terminal
