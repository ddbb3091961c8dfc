// The keyboard controller: the bytes of each key at port 60h with IRQ1, for
// the BIOS's handler or a program's own; held back in order while IRQ1 cannot
// come, and polled at the ports by programs that mask it.
#include <vector>

#include "pc/host_input.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "support/pc_fixture.h"

namespace {

using namespace pc;

// A program's own IRQ1 handler, as action games had: it takes each byte
// from port 60h and keeps the BIOS out of it.
std::vector<int> port_bytes;
void keeping_handler() {
    port_bytes.push_back(inportb(0x60));
    outportb(0x20, 0x20);
}
InterruptVector bios_handler = nullptr;
void chaining_handler() {
    port_bytes.push_back(inportb(0x60));
    bios_handler();
}

// The next key from the BIOS (interrupt 16h, waiting for one).
int bios_key() {
    REGS r{};
    r.h.ah = 0x10;
    return int86(0x16, &r, &r);
}

class KeyboardPortTest : public PcTest {
protected:
    KeyboardPortTest() { port_bytes.clear(); }
    HostInput in{m()};
    // The next poll points, a millisecond and a little of PC time.
    void a_moment() { m().wait_until(m().now() + pc::Machine::kStrokeHold + kMillisecond); }
};

// Each byte a key sends reaches port 60h with IRQ1: make, break (bit 7),
// E0h before a grey key's.
TEST_F(KeyboardPortTest, KeysReachPort60hThroughIrq1) {
    setvect(9, keeping_handler);
    in.key_down(0x1E);
    in.key_up(0x1E);
    in.key_down(scan::kLeft, true);
    in.key_up(scan::kLeft, true);
    EXPECT_EQ(port_bytes, (std::vector<int>{0x1E, 0x9E, 0xE0, 0x4B, 0xE0, 0xCB}));
    EXPECT_EQ(inportb(0x60), 0xCB) << "the last byte stays";
    EXPECT_EQ(inportb(0x64) & 1, 0) << "and is read";
    EXPECT_FALSE(kbhit()) << "a handler of its own keeps the keys from the BIOS";
    in.type(0x2C7A);  // a host's typed z
    EXPECT_EQ(port_bytes.back(), 0x2C) << "a typed key sends its make code";
    a_moment();
    EXPECT_EQ(port_bytes.back(), 0xAC) << "and its break code a moment later";
    EXPECT_FALSE(kbhit());
}

// The host's next key does not wait for the break code of the one before:
// that goes first, at once.
TEST_F(KeyboardPortTest, AKeyTypedBeforeTheLastOnesBreakCodeSendsThatFirst) {
    setvect(9, keeping_handler);
    in.type(0x1E61);
    in.key_stroke(scan::kUp, true);
    in.type(0x00E9);  // a character of no key: one byte, no break
    EXPECT_EQ(port_bytes, (std::vector<int>{0x1E, 0x9E, 0xE0, 0x48, 0xE0, 0xC8, 0x00}));
    a_moment();
    EXPECT_EQ(port_bytes.size(), 7u);
}

TEST_F(KeyboardPortTest, AChainedHandlerLeavesTheKeysToTheBios) {
    bios_handler = getvect(9);
    setvect(9, chaining_handler);
    in.key_down(0x1E);
    in.key_up(0x1E);
    in.type(0x2C7A);
    in.key_stroke(scan::kRight, true);
    a_moment();
    EXPECT_EQ(port_bytes, (std::vector<int>{0x1E, 0x9E, 0x2C, 0xAC, 0xE0, 0x4D, 0xE0, 0xCD}));
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(getch(), 'z');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 0x4D);
    setvect(9, bios_handler);
}

// With interrupts off, or IRQ1 masked, the bytes wait, and go in order
// when they are let through.
TEST_F(KeyboardPortTest, KeysWaitWhileIrq1IsHeldOff) {
    setvect(9, keeping_handler);
    disable();
    in.key_down(0x10);
    in.key_up(0x10);
    EXPECT_TRUE(port_bytes.empty());
    enable();
    inportb(0x61);  // a poll point
    EXPECT_EQ(port_bytes, (std::vector<int>{0x10, 0x90}));
    outportb(0x21, 0x02);
    in.key_down(0x11);
    EXPECT_EQ(port_bytes.size(), 2u);
    outportb(0x21, 0x00);
    EXPECT_EQ(port_bytes.back(), 0x11);
}

// Shift states a host sets itself (a terminal's CTRL+key) keep their place
// among the keys that wait: the key is translated with them.
TEST_F(KeyboardPortTest, HostShiftStatesKeepTheirPlaceAmongWaitingKeys) {
    disable();
    in.key_down(scan::kLShift);
    in.key_stroke(0x1E);
    in.key_up(scan::kLShift);
    in.set_shift(shift::kCtrl, true);
    in.key_stroke(0x1F);
    in.set_shift(shift::kCtrl, false);
    in.key_stroke(0x20);
    EXPECT_FALSE(kbhit());
    enable();
    EXPECT_EQ(bios_key(), 0x1E41);
    EXPECT_EQ(bios_key(), 0x1F13);
    EXPECT_EQ(bios_key(), 0x2064);
    EXPECT_EQ(m().keyboard.shift_state() & (shift::kCtrl | shift::kLShift), 0);
}

// A host asks whether the BIOS buffer is full before it types: the keys on
// their way count, so none is lost when they arrive together.
TEST_F(KeyboardPortTest, KeysThatWaitCountTowardTheBiosBuffer) {
    disable();
    int taken = 0;
    for (int i = 0; i < 20; ++i) taken += in.type(std::uint16_t(0x1E61 + i));
    EXPECT_EQ(taken, 15);
    EXPECT_TRUE(in.buffer_full());
    enable();
    for (int i = 0; i < 15; ++i) ASSERT_EQ(bios_key(), 0x1E61 + i) << i;
    EXPECT_FALSE(in.buffer_full());
    EXPECT_FALSE(kbhit());
}

// A handler of the program's own that keeps the keys gets typed keys
// however full the BIOS buffer stands; one that chains to the BIOS's has
// the BIOS buffer's room counted again once a key has reached it.
TEST_F(KeyboardPortTest, OnlyKeysForTheBiosWaitForRoomInItsBuffer) {
    while (m().keyboard.push(0x1E61)) {
    }
    setvect(9, keeping_handler);
    EXPECT_FALSE(in.buffer_full());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(in.type(0x2C7A)) << i;
    a_moment();
    EXPECT_EQ(port_bytes, (std::vector<int>{0x2C, 0xAC, 0x2C, 0xAC, 0x2C, 0xAC}));

    while (kbhit()) getch();
    bios_handler = pc::bios_keyboard_handler;
    setvect(9, chaining_handler);
    int taken = 0;
    for (int i = 0; i < 20; ++i) taken += in.type(0x1F73);
    EXPECT_EQ(taken, 15);
    for (int i = 0; i < 15; ++i) ASSERT_EQ(getch(), 's') << i;
    EXPECT_FALSE(kbhit()) << "none lost";
    setvect(9, bios_handler);
}

// A program that masks IRQ1 and polls the ports itself takes the bytes one
// by one: port 64h bit 0 says one waits, reading port 60h lets the next in.
TEST_F(KeyboardPortTest, AProgramPollingWithIrq1MaskedTakesEachByteInTurn) {
    setvect(9, keeping_handler);
    outportb(0x21, 0x02);
    EXPECT_EQ(inportb(0x64) & 1, 0);
    in.key_stroke(scan::kLeft, true);
    in.type(0x1E61);
    const Nanos start = m().now();
    std::vector<int> polled;
    for (int i = 0; i < 1000 && polled.size() < 6; ++i)
        if (inportb(0x64) & 1) polled.push_back(inportb(0x60));
    EXPECT_EQ(polled, (std::vector<int>{0xE0, 0x4B, 0xE0, 0xCB, 0x1E, 0x9E}));
    EXPECT_GE(m().now() - start, kMillisecond) << "the typed key's break code comes later";
    EXPECT_EQ(inportb(0x64) & 1, 0);
    outportb(0x21, 0x00);
    EXPECT_TRUE(port_bytes.empty()) << "bytes the program read do not come again with IRQ1";
}

// A key that repeats while nothing takes the bytes fills the keyboard's
// queue; then repeats are lost, but never the release.
TEST_F(KeyboardPortTest, AHeldKeyStillGoesUpAfterAnOverrun) {
    setvect(9, keeping_handler);
    outportb(0x21, 0x02);
    for (int i = 0; i < 200; ++i) in.key_down(scan::kRight, true);
    in.key_up(scan::kRight, true);
    outportb(0x21, 0x00);
    ASSERT_GE(port_bytes.size(), 4u);
    EXPECT_LT(port_bytes.size(), 200u);
    EXPECT_EQ(port_bytes[port_bytes.size() - 2], 0xE0);
    EXPECT_EQ(port_bytes.back(), 0xCD);
}

// Powering on leaves nothing of the keyboard of the run before.
TEST_F(KeyboardPortTest, PowerOnEmptiesTheKeyboard) {
    outportb(0x21, 0x02);
    in.key_down(0x1E);
    in.key_down(0x1F);
    start({});
    HostInput fresh(m());
    EXPECT_EQ(inportb(0x64) & 1, 0);
    EXPECT_EQ(inportb(0x60), 0);
    fresh.key_down(0x20);
    EXPECT_EQ(bios_key(), 0x2064) << "IRQ1 open, the BIOS's handler on vector 09h";
    EXPECT_FALSE(kbhit());
}

}  // namespace
