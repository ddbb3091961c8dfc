/*
 * Feeds key events, as a terminal would report them, to a KeyFeeder and checks what a program on a
 * pc::Machine then finds: BIOS words in the keyboard buffer, shift flags and scan codes at port
 * 0x60. One table of events and words serves twice, first against bios_word alone and then through
 * the feeder. The feeder's Alt timer runs on the times passed to key and tick, while a key's own
 * release runs on the machine's clock, moved here with wait_until. Calling set_key_up_events(true)
 * first makes releases come from the events instead.
 */
#include "host/terminal/key_feeder.h"

#include <gtest/gtest.h>

#include "host/terminal/pc_keys.h"
#include "pc/machine.h"
#include "print_events.h"

namespace host::terminal {
namespace {

KeyEvent K(Key k, std::uint8_t mods = 0, KeyAction a = KeyAction::Press) {
    KeyEvent e;
    e.key = k;
    e.mods = mods;
    e.action = a;
    return e;
}
// Leaves base at its default; a test that needs the unshifted key as well sets it afterwards.
KeyEvent C(char32_t ch, std::uint8_t mods = 0, KeyAction a = KeyAction::Press) {
    KeyEvent e = K(Key::Char, mods, a);
    e.ch = ch;
    return e;
}

constexpr auto S = mod::kShift, A = mod::kAlt, Ct = mod::kCtrl;

struct WordCase {
    KeyEvent key;
    // Scan code in the high byte, character in the low: 'a' is 0x1E and 0x61. Up has no character,
    // so its low byte is 0; 0xE9 has no US key, so its scan code is 0.
    std::uint16_t word;
};

// What the program reads for each key a terminal can send.
const WordCase kWords[] = {
    {C('a'), 0x1E61}, {C('A'), 0x1E41}, {C('!'), 0x0221}, {C(' '), 0x3920}, {C('~'), 0x297E},
    {C(0xE9), 0x0082}, {C(0x2500), 0x00C4},  // typed characters off the US keys
    {K(Key::Enter), 0x1C0D}, {K(Key::Enter, Ct), 0x1C0A}, {K(Key::KeypadEnter), 0xE00D},
    {K(Key::Escape), 0x011B}, {K(Key::Tab), 0x0F09}, {K(Key::Tab, S), 0x0F00}, {K(Key::Backspace), 0x0E08},
    {K(Key::Up), 0x4800}, {K(Key::Down), 0x5000}, {K(Key::Left), 0x4B00}, {K(Key::Right), 0x4D00},
    {K(Key::Home), 0x4700}, {K(Key::End), 0x4F00}, {K(Key::PageUp), 0x4900}, {K(Key::PageDown), 0x5100},
    {K(Key::Insert), 0x5200}, {K(Key::Delete), 0x5300},
    {K(Key::F1), 0x3B00}, {K(Key::F10), 0x4400}, {K(Key::F11), 0x8500}, {K(Key::F12), 0x8600},
    {K(Key::F1, S), 0x5400}, {K(Key::F1, Ct), 0x5E00}, {K(Key::F1, A), 0x6800},
    {C('a', Ct), 0x1E01}, {C('z', Ct), 0x2C1A}, {C('x', A), 0x2D00}, {C('X', A), 0x2D00},
    {C('1', A), 0x7800}, {K(Key::Up, Ct), 0x8D00},
};

TEST(PcKeys, BiosWords) {
    for (const auto& c : kWords) {
        std::ostringstream what;
        PrintTo(c.key, &what);
        EXPECT_EQ(bios_word(c.key), c.word) << what.str();
    }
}

class KeyFeederTest : public ::testing::Test {
protected:
    pc::Machine m;
    KeyFeeder feeder;

    // Empties the buffer, so each call returns just the words that came since the last one.
    std::vector<std::uint16_t> typed() {
        std::vector<std::uint16_t> words;
        while (!m.keyboard.empty()) words.push_back(m.keyboard.pop());
        return words;
    }
    bool alt() const { return m.keyboard.shift_state() & pc::shift::kAlt; }
};

// One feeder and machine take the whole table at time 0 with no tick between, so state left by one
// row would spoil the next: Ctrl+A comes straight after Alt+F1 and must still read 0x1E01.
TEST_F(KeyFeederTest, TerminalKeysReachTheBuffer) {
    for (const auto& c : kWords) {
        std::ostringstream what;
        PrintTo(c.key, &what);
        feeder.key(pc::HostInput(m), c.key, 0);
        EXPECT_EQ(typed(), std::vector<std::uint16_t>{c.word}) << what.str();
        // Alt is left out of the mask because it stays down until its timer runs out.
        EXPECT_EQ(m.keyboard.shift_state() & (pc::shift::kCtrl | pc::shift::kLShift), 0) << what.str();
    }
}

TEST_F(KeyFeederTest, InsertTogglesTheInsertState) {
    feeder.key(pc::HostInput(m), K(Key::Insert), 0);
    EXPECT_TRUE(m.keyboard.shift_state() & pc::shift::kInsert);
    EXPECT_EQ(typed(), std::vector<std::uint16_t>{0x5200});
}

TEST_F(KeyFeederTest, AltIsHeldForAMomentAroundAnAltKey) {
    feeder.key(pc::HostInput(m), C('x', A), 1000);
    EXPECT_TRUE(alt());
    EXPECT_EQ(feeder.deadline(), 1000 + KeyFeeder::kAltHold);
    // One unit short of the deadline Alt is still down; a tick exactly on it lets go.
    feeder.tick(pc::HostInput(m), 1000 + KeyFeeder::kAltHold - 1);
    EXPECT_TRUE(alt());
    feeder.tick(pc::HostInput(m), 1000 + KeyFeeder::kAltHold);
    EXPECT_FALSE(alt());
    EXPECT_EQ(feeder.deadline(), pc::kNever);
    EXPECT_EQ(typed(), std::vector<std::uint16_t>{0x2D00});
}

TEST_F(KeyFeederTest, KittyKeyUpEventsDriveTheShiftState) {
    feeder.set_key_up_events(true);
    feeder.key(pc::HostInput(m), K(Key::LeftAlt, A), 0);
    EXPECT_TRUE(alt());
    feeder.key(pc::HostInput(m), C('x', A), 0);
    feeder.key(pc::HostInput(m), C('x', A, KeyAction::Release), 0);
    feeder.tick(pc::HostInput(m), 10 * pc::kSecond);  // no timer: ALT stays down while held
    EXPECT_TRUE(alt());
    feeder.key(pc::HostInput(m), K(Key::LeftAlt, A, KeyAction::Release), 0);
    EXPECT_FALSE(alt());

    feeder.key(pc::HostInput(m), K(Key::RightShift, S), 0);
    // The low two bits are the two Shift keys, so equality also shows that the left one stayed up.
    EXPECT_EQ(m.keyboard.shift_state() & 3, pc::shift::kRShift);
    KeyEvent capital = C('A', S);
    capital.base = 'a';
    feeder.key(pc::HostInput(m), capital, 0);
    feeder.key(pc::HostInput(m), K(Key::RightShift, 0, KeyAction::Release), 0);
    EXPECT_EQ(m.keyboard.shift_state() & 3, 0);
    // Modifier presses and all the releases add no words of their own.
    EXPECT_EQ(typed(), (std::vector<std::uint16_t>{0x2D00, 0x1E41}));
}

TEST_F(KeyFeederTest, KittyKeyEventsMendALostModifier) {
    feeder.set_key_up_events(true);
    feeder.key(pc::HostInput(m), K(Key::LeftCtrl, Ct), 0);  // its key-up went astray
    // The event's empty mods outweigh the Ctrl still marked as down; otherwise this would read
    // 0x1E01.
    feeder.key(pc::HostInput(m), C('a'), 0);
    EXPECT_FALSE(m.keyboard.shift_state() & pc::shift::kCtrl);
    feeder.key(pc::HostInput(m), K(Key::CapsLock), 0);
    // A repeat must not toggle again, or it would cancel the press before it.
    feeder.key(pc::HostInput(m), K(Key::CapsLock, 0, KeyAction::Repeat), 0);
    EXPECT_TRUE(m.keyboard.shift_state() & pc::shift::kCaps);
    EXPECT_EQ(typed(), std::vector<std::uint16_t>{0x1E61});
}

// A plain terminal sends no key-up: each key goes up again a moment after
// it went down, for a program that reads the keyboard's port itself, and
// stays down long enough for one that looks once a timer tick.
TEST_F(KeyFeederTest, WithoutKeyUpEventsAKeyGoesUpAgainAMomentLater) {
    feeder.key(pc::HostInput(m), K(Key::Right), 0);
    EXPECT_EQ(m.in(0x60), 0x4D);
    // Longer than one BIOS timer tick, which is about 55 ms.
    m.wait_until(m.now() + 60 * pc::kMillisecond);
    EXPECT_EQ(m.in(0x60), 0x4D) << "still down a tick later";
    m.wait_until(m.now() + pc::Machine::kStrokeHold);
    // A release is the press code with bit 7 set: 0x4D + 0x80 = 0xCD.
    EXPECT_EQ(m.in(0x60), 0xCD);
    EXPECT_EQ(typed(), std::vector<std::uint16_t>{0x4D00});
}

// With key-up events a typed character's key stays down until its release
// comes, as a game that reads the keyboard's port needs it.
TEST_F(KeyFeederTest, WithKeyUpEventsATypedKeyStaysDownUntilItsRelease) {
    feeder.set_key_up_events(true);
    feeder.key(pc::HostInput(m), C('w'), 0);
    m.wait_until(m.now() + 2 * pc::kMillisecond);
    EXPECT_EQ(m.in(0x60), 0x11) << "still down";
    feeder.key(pc::HostInput(m), C('w', 0, KeyAction::Repeat), 0);
    feeder.key(pc::HostInput(m), C('w', 0, KeyAction::Release), 0);
    EXPECT_EQ(m.in(0x60), 0x91);
    EXPECT_EQ(typed(), (std::vector<std::uint16_t>{0x1177, 0x1177})) << "the repeat types it again";
}

// The CTRL lent to a key holds for that key even when its bytes wait for
// the program to let IRQ1 in.
TEST_F(KeyFeederTest, ALentCtrlHoldsForAKeyThatWaits) {
    m.disable_interrupts();
    feeder.key(pc::HostInput(m), C('a', Ct), 0);
    feeder.key(pc::HostInput(m), C('b'), 0);
    EXPECT_TRUE(typed().empty());
    m.enable_interrupts();
    m.wait_until(m.now() + 2 * pc::kMillisecond);
    // Ctrl let go before the waiting 'a' was read would give 0x1E61, and Ctrl lingering into 'b'
    // would give 0x3002.
    EXPECT_EQ(typed(), (std::vector<std::uint16_t>{0x1E01, 0x3062}));
    EXPECT_FALSE(m.keyboard.shift_state() & pc::shift::kCtrl);
}

}  // namespace
}  // namespace host::terminal
