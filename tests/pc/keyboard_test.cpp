// The BIOS keyboard: translation of keys into buffer words, the buffer, shift states.
#include "pc/keyboard.h"

#include "runtime/conio.h"
#include "support/pc_fixture.h"

namespace {

using namespace pc;

struct Case {
    std::uint8_t scan;
    bool extended;
    std::uint8_t shift;
    std::uint16_t word;
};

class KeyTranslation : public ::testing::TestWithParam<Case> {};

TEST_P(KeyTranslation, GivesTheBiosWord) {
    const Case& c = GetParam();
    EXPECT_EQ(Keyboard::translate(c.scan, c.extended, c.shift), c.word)
        << std::hex << "scan " << int(c.scan) << " shift " << int(c.shift);
}

INSTANTIATE_TEST_SUITE_P(
    UsLayout, KeyTranslation,
    ::testing::Values(Case{0x1E, false, 0, 0x1E61},                     // a
                      Case{0x1E, false, shift::kLShift, 0x1E41},        // A
                      Case{0x1E, false, shift::kCaps, 0x1E41},          // caps lock
                      Case{0x1E, false, shift::kCaps | shift::kRShift, 0x1E61},
                      Case{0x1E, false, shift::kCtrl, 0x1E01},          // CTRL+A
                      Case{0x2E, false, shift::kAlt, 0x2E00},           // ALT+C: 0, 46
                      Case{0x02, false, shift::kLShift, 0x0221},        // !
                      Case{0x02, false, shift::kAlt, 0x7800},           // ALT+1
                      Case{0x1C, false, 0, 0x1C0D},                     // ENTER
                      Case{0x01, false, 0, 0x011B},                     // ESC
                      Case{0x0F, false, 0, 0x0F09},                     // TAB
                      Case{0x0F, false, shift::kLShift, 0x0F00},        // shift-TAB
                      Case{0x0E, false, 0, 0x0E08},                     // BACKSPACE
                      Case{0x39, false, 0, 0x3920},                     // SPACE
                      Case{0x48, true, 0, 0x4800},                      // UP
                      Case{0x4B, true, shift::kCtrl, 0x7300},           // CTRL+LEFT
                      Case{0x53, true, 0, 0x5300},                      // DEL
                      Case{0x3B, false, 0, 0x3B00},                     // F1
                      Case{0x3B, false, shift::kLShift, 0x5400},        // shift-F1
                      Case{0x44, false, shift::kAlt, 0x7100},           // ALT+F10
                      Case{0x58, false, 0, 0x8600},                     // F12
                      Case{0x1A, false, shift::kCtrl, 0x1A1B}));        // CTRL+[

class KeyboardTest : public PcTest {};

TEST_F(KeyboardTest, ShiftStateFollowsHeldKeys) {
    Keyboard& k = m().keyboard;
    k.press(scan::kAlt);
    k.press(scan::kLShift);
    EXPECT_EQ(m().memory.bda_byte(bda::kShiftState), shift::kAlt | shift::kLShift);
    k.press(0x2E);
    EXPECT_EQ(k.pop(), 0x2E00) << "ALT wins over SHIFT";
    k.release(scan::kAlt);
    EXPECT_EQ(m().memory.bda_byte(bda::kShiftState), shift::kLShift);
}

TEST_F(KeyboardTest, BufferHoldsFifteenKeysAndDropsTheRest) {
    for (int i = 0; i < 20; ++i) m().keyboard.push(std::uint16_t(0x1E00 | ('a' + i)));
    std::string got;
    while (kbhit()) got += char(getch());
    EXPECT_EQ(got, "abcdefghijklmno");
}

TEST_F(KeyboardTest, ExtendedKeyReadsAsZeroThenScanCode) {
    m().keyboard.press(scan::kUp, true);
    EXPECT_EQ(getch(), 0);
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 72);
    EXPECT_FALSE(kbhit());
}

TEST_F(KeyboardTest, GreyEnterReadsAsEnter) {
    m().keyboard.press(scan::kEnter, true);
    EXPECT_EQ(getch(), 13);
}

TEST_F(KeyboardTest, UngetchGivesOneKeyBack) {
    EXPECT_EQ(ungetch(13), 13);
    EXPECT_EQ(ungetch(27), EOF) << "one character of push-back";
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 13);
    EXPECT_FALSE(kbhit());
}

TEST_F(KeyboardTest, KeyForCharFindsShiftedKeys) {
    std::uint8_t sc = 0;
    bool shifted = false;
    ASSERT_TRUE(Keyboard::key_for_char('?', sc, shifted));
    EXPECT_EQ(sc, 0x35);
    EXPECT_TRUE(shifted);
    EXPECT_FALSE(Keyboard::key_for_char('\x01', sc, shifted));
}

}  // namespace

namespace {

int int16(std::uint8_t ah, std::uint16_t cx = 0) {
    REGS r{};
    r.h.ah = ah;
    r.x.cx = cx;
    int86(0x16, &r, &r);
    return r.x.ax;
}

// Function 05h stores a key as if it was typed, until the buffer is full.
TEST_F(KeyboardTest, Int16hFunction05hStoresAKey) {
    EXPECT_EQ(int16(0x05, 0x1E61) & 0xFF, 0);
    EXPECT_EQ(int16(0x05, 0x4800) & 0xFF, 0);
    EXPECT_EQ(getch(), 'a');
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 0x48);
    int stored = 0;
    for (int i = 0; i < 20; ++i) stored += (int16(0x05, 0x3920) & 0xFF) == 0;
    EXPECT_EQ(stored, 15) << "then AL 1: full";
}

// Function 12h: AL the shift states, AH the keys held by side and the locks
// held; CTRL stays down while the key of either side is.
TEST_F(KeyboardTest, Int16hFunction12hTellsTheSidesApart) {
    Keyboard& k = m().keyboard;
    EXPECT_EQ(int16(0x12), 0x0000);
    k.press(scan::kCtrl, true);
    EXPECT_EQ(int16(0x12), 0x0404) << "right CTRL";
    k.press(scan::kCtrl);
    k.release(scan::kCtrl, true);
    EXPECT_EQ(int16(0x12), 0x0104) << "left CTRL, still CTRL";
    k.release(scan::kCtrl);
    k.press(scan::kAlt, true);
    k.press(scan::kCapsLock);
    k.press(scan::kCapsLock);  // a repeat while held toggles nothing
    EXPECT_EQ(int16(0x12), 0x4848) << "right ALT, CAPS LOCK held and on";
    k.release(scan::kCapsLock);
    k.release(scan::kAlt, true);
    EXPECT_EQ(int16(0x12), 0x0040);
    k.press(scan::kCapsLock);
    EXPECT_EQ(int16(0x12) & 0xFF, 0x00) << "a second press turns it off";
    EXPECT_EQ(int16(0x02) & 0xFF, 0x00);
}

}  // namespace
