// A headless PC for the input objects, with helpers to type keys, move the
// mouse and read the text screen, the hardware cursor and the speaker.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "mouse/tmouse.h"
#include "pc/machine.h"

// BIOS keyboard words (scan code high, character low) of the keys used here.
namespace kw {
constexpr std::uint16_t kEnter = 0x1C0D, kEsc = 0x011B, kTab = 0x0F09, kBackspace = 0x0E08;
constexpr std::uint16_t kSpace = 0x3920;
constexpr std::uint16_t kHome = 0x4700, kUp = 0x4800, kLeft = 0x4B00, kRight = 0x4D00;
constexpr std::uint16_t kEnd = 0x4F00, kDown = 0x5000, kDel = 0x5300, kIns = 0x5200;
constexpr std::uint16_t kPgUp = 0x4900, kF1 = 0x3B00;
// A printable character (its scan code does not matter to the objects).
constexpr std::uint16_t ch(char c) { return std::uint16_t(std::uint8_t(c)); }
}  // namespace kw

class InputFixture : public ::testing::Test {
protected:
    // The screen starts full of dots in grey on black, with a guard band of
    // bytes behind it, so that every cell an object writes shows.
    InputFixture() {
        the_mouse.reset();
        m.speaker.keep_log();
        std::uint8_t* screen = m.memory.text_screen();
        for (int i = 0; i < 4000; i += 2) {
            screen[i] = '.';
            screen[i + 1] = 0x07;
        }
        std::fill(screen + 4000, screen + 4000 + kGuard, kGuardByte);
    }
    bool guard_intact() {
        const std::uint8_t* screen = m.memory.text_screen();
        return std::all_of(screen + 4000, screen + 4000 + kGuard, [](auto b) { return b == kGuardByte; });
    }
    static constexpr int kGuard = 400;
    static constexpr std::uint8_t kGuardByte = 0xA5;

    pc::Machine m{pc::Config{}};

    void push(std::uint16_t word) { ASSERT_TRUE(m.keyboard.push(word)); }
    void push(std::initializer_list<std::uint16_t> words) {
        for (auto w : words) push(w);
    }
    void push(const std::string& text) {
        for (char c : text) push(kw::ch(c));
    }

    // Gives each key to the object's poll step, one key per step, as a
    // form's loop would.
    template <class Field>
    void feed(Field& f, std::initializer_list<std::uint16_t> words) {
        for (auto w : words) {
            push(w);
            f.poll();
        }
    }
    template <class Field>
    void feed(Field& f, const std::string& text) {
        for (char c : text) feed(f, {kw::ch(c)});
    }

    std::uint8_t* cell(int x, int y) { return m.memory.text_screen() + ((y - 1) * 80 + (x - 1)) * 2; }
    char chr(int x, int y) { return char(cell(x, y)[0]); }
    std::uint8_t attr(int x, int y) { return cell(x, y)[1]; }
    // The characters of row y from column x, n cells.
    std::string text(int x, int y, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += chr(x + i, y);
        return s;
    }
    // Two bytes a cell, rows first to last, the whole width.
    std::vector<std::uint8_t> rows(int first, int last) {
        return {cell(1, first), cell(1, last) + 160};
    }

    // The hardware cursor of page 0, 1-based.
    int cursorx() { return m.memory.bda_byte(pc::bda::kCursorPos) + 1; }
    int cursory() { return m.memory.bda_byte(pc::bda::kCursorPos + 1) + 1; }

    // Puts the pointer on a text cell of an 80-column (or, with
    // units = 16, a 40-column) screen.
    void pointat(int column, int row, int units = 8) {
        m.mouse.host_move((column - 1) * units, (row - 1) * 8);
    }

    // Tones the speaker was given, in order (0: silent).
    std::vector<std::uint32_t> tones() {
        std::vector<std::uint32_t> hz;
        for (const auto& change : m.speaker.log()) hz.push_back(change.hz);
        return hz;
    }
    int beeps() {
        int n = 0;
        for (const auto& change : m.speaker.log()) n += change.hz >= 439 && change.hz <= 441;
        return n;
    }
};
