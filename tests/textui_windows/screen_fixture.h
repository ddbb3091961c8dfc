// A headless PC in colour text mode and a few ways to look at its screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc/machine.h"

class ScreenTest : public ::testing::Test {
protected:
    pc::Machine m{pc::Config{}};

    const std::uint8_t* cell(int x, int y) const {
        return m.memory.text_screen() + ((y - 1) * 80 + (x - 1)) * 2;
    }
    std::uint8_t ch(int x, int y) const { return cell(x, y)[0]; }
    std::uint8_t attr(int x, int y) const { return cell(x, y)[1]; }
    // The characters of row y, columns from..to.
    std::string text(int from, int to, int y) const {
        std::string s;
        for (int x = from; x <= to; ++x) s += char(ch(x, y));
        return s;
    }
    std::vector<std::uint8_t> screen() const {
        return {m.memory.text_screen(), m.memory.text_screen() + 4000};
    }
    // A screen that shows where anything moved: every cell different.
    void paint_pattern() {
        std::uint8_t* s = m.memory.text_screen();
        for (int i = 0; i < 2000; ++i) {
            s[2 * i] = std::uint8_t('A' + i % 26);
            s[2 * i + 1] = std::uint8_t(i % 127 + 1);
        }
    }
    static std::uint16_t key(std::uint8_t scan, std::uint8_t ascii = 0) {
        return std::uint16_t(scan << 8 | ascii);
    }
};
